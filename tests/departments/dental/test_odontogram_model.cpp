// The odontogram model: which point selects which surface, and what click
// sequences leave in a tooth's record and drawing.
#include "departments/dental/OdontogramModel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace dental;
using dental::geometry::surfaceAt;

namespace {

// L = 111, T = 100, W = H = 255, SW = SH = 480 for tooth 36.
struct PointCase {
    const char* what;
    int tooth;
    QPoint point;
    Surface expected;
};

// Traced with the box of tooth 36: the centre spans x 111 to 366 and y 100 to 355. A point left of
// it counts as Kiri only inside that height; above or below it, the point falls to Atas or Bawah.
// A point right of the centre is Kanan at any height. The column x = L and the edge x = 480 select
// no surface. The centre's left edge depends on the tooth, so the same kind of point on tooth 61
// lands in Kiri.
TEST(OdontogramSurfaces, PointsSelectTheirSurface) {
    const std::vector<PointCase> cases = {
        {"the corner", 36, {0, 0}, NoSurface},
        {"x = L inside the centre's height", 36, {111, 200}, NoSurface},
        {"left of the centre", 36, {50, 200}, Kiri},
        {"left of the centre, above its top", 36, {50, 60}, Atas},
        {"left of the centre, below its bottom", 36, {50, 400}, Bawah},
        {"right of the centre, high", 36, {400, 5}, Kanan},
        {"right of the centre, low", 36, {400, 470}, Kanan},
        {"above the centre", 36, {200, 50}, Atas},
        {"below the centre", 36, {200, 380}, Bawah},
        {"inside the centre", 36, {200, 200}, NoSurface},
        {"x = L on tooth 61 is still left", 61, {115, 200}, Kiri},
        {"on the right edge", 36, {480, 200}, NoSurface},
    };
    // Each failure is streamed with its case label, so a failing row can be told apart in the
    // loop.
    for (const PointCase& c : cases) EXPECT_EQ(surfaceAt(c.tooth, c.point), c.expected) << c.what;
}

// SurfacePoint(2) to (5) must fall on Kiri, Kanan, Atas and Bawah, and SurfacePoint(0) on no
// surface, for every tooth in the grid, whatever the tooth's own centre position.
TEST(OdontogramSurfaces, SurfacePointsLieOnTheirSurfaceOfEveryTooth) {
    for (int n : geometry::teeth()) {
        EXPECT_EQ(surfaceAt(n, geometry::SurfacePoint(2)), Kiri) << n;
        EXPECT_EQ(surfaceAt(n, geometry::SurfacePoint(3)), Kanan) << n;
        EXPECT_EQ(surfaceAt(n, geometry::SurfacePoint(4)), Atas) << n;
        EXPECT_EQ(surfaceAt(n, geometry::SurfacePoint(5)), Bawah) << n;
        EXPECT_EQ(surfaceAt(n, geometry::SurfacePoint(0)), NoSurface) << n;
    }
}

// Boxes are 495 twips square. Rows sit at y 240, 1080, 1920 and 2760, in that order: quadrants
// 1/2, 5/6, 8/7 and 4/3. Columns step by 600: tooth 18 at 960 plus seven steps gives tooth 11 at
// 5160. Primary 55 at 2760 is three steps in from the left edge, and 65 mirrors it from 28's side.
// Numbers outside the scheme, such as 19 or 56, give an empty rectangle.
TEST(OdontogramGrid, FiftyTwoTeethInFourRows) {
    EXPECT_EQ(geometry::teeth().size(), 52);
    EXPECT_EQ(geometry::teeth().front(), 11);
    EXPECT_EQ(geometry::teeth().back(), 85);
    EXPECT_EQ(geometry::toothBox(18), QRect(960, 240, 495, 495));
    EXPECT_EQ(geometry::toothBox(11), QRect(5160, 240, 495, 495));
    EXPECT_EQ(geometry::toothBox(28), QRect(10320, 240, 495, 495));
    EXPECT_EQ(geometry::toothBox(55), QRect(2760, 1080, 495, 495));
    EXPECT_EQ(geometry::toothBox(65), QRect(8520, 1080, 495, 495));
    EXPECT_EQ(geometry::toothBox(85), QRect(2760, 1920, 495, 495));
    EXPECT_EQ(geometry::toothBox(75), QRect(8520, 1920, 495, 495));
    EXPECT_EQ(geometry::toothBox(48), QRect(960, 2760, 495, 495));
    EXPECT_EQ(geometry::toothBox(38), QRect(10320, 2760, 495, 495));
    EXPECT_TRUE(geometry::toothBox(19).isEmpty());
    EXPECT_TRUE(geometry::toothBox(56).isEmpty());
}

// Names are the lower-case joined words of each flag. flagByName inverts flagName for every index
// and returns -1 for an unknown name.
TEST(OdontogramFlags, NamesInRecordOrder) {
    EXPECT_EQ(flagName(BelumErupsi), "belumerupsi");
    EXPECT_EQ(flagName(KariesKiri), "karieskiri");
    EXPECT_EQ(flagName(TambalanLogamAtas), "tambalanlogamatas");
    EXPECT_EQ(flagName(MahkotaNonLogamBawah), "mahkotanonlogambawah");
    EXPECT_EQ(flagName(Calculus), "calculus");
    for (int i = 0; i < FlagCount; ++i) EXPECT_EQ(flagByName(flagName(i)), i);
    EXPECT_EQ(flagByName("nodiagramodonto"), -1);
}

// One click of a sequence: the action, where, the button.
struct Click {
    int action;
    // Box goes through toothBoxClick with the point; Centre goes through centreClick, which takes
    // no point.
    enum Where { Box, Centre } where;
    QPoint point = {};
    Button button = Button::Left;
};
// Selects Kiri on tooth 36, per the surface table above.
const QPoint kKiri{50, 200};

struct SequenceCase {
    const char* what;
    int tooth;
    std::vector<Click> clicks;
    // Every flag not listed here is expected to end false.
    std::vector<int> on; // the flags that end "Y"
    // The expected number of onRefused calls over the whole sequence.
    int refusals = 0;
};

// Sets the action before each click, the way a chosen tool applies to the next click.
void run(OdontogramModel& model, int tooth, const std::vector<Click>& clicks) {
    for (const Click& c : clicks) {
        model.SelectedAction = c.action;
        if (c.where == Click::Box) model.toothBoxClick(tooth, c.button, c.point);
        else model.centreClick(tooth, c.button);
    }
}

// The cases show toggling and replacement. A second click of the same action turns its flag off,
// and a filling replaces caries on the same surface. A missing tooth refuses the four later
// actions. Metal and non-metal fillings and crowns each keep their own flag on their own surface.
TEST(OdontogramClicks, SequencesLeaveTheirFlags) {
    const std::vector<SequenceCase> cases = {
        {"karies then tambalan logam on kiri", 36,
         {{ActKaries, Click::Box, kKiri}, {ActTambalanLogam, Click::Box, kKiri}}, {TambalanLogamKiri}},
        {"... and tambalan logam again", 36,
         {{ActKaries, Click::Box, kKiri}, {ActTambalanLogam, Click::Box, kKiri}, {ActTambalanLogam, Click::Box, kKiri}},
         {}},
        {"right button does nothing", 36, {{ActKaries, Click::Box, kKiri, Button::Right}}, {}},
        {"normal does nothing", 47, {{Normal, Click::Box, kKiri}, {Normal, Click::Centre}}, {}},
        {"a click on no surface", 36, {{ActKaries, Click::Box, {0, 0}}}, {}},
        {"karies in the centre", 36, {{ActKaries, Click::Centre}}, {KariesDepan}},
        {"metal filling and metal crown on atas keep their own flags", 36,
         {{ActTambalanLogam, Click::Box, {200, 50}}, {ActMahkotaLogam, Click::Box, {200, 50}},
          {ActTambalanNonLogam, Click::Box, {200, 380}}},
         {MahkotaLogamAtas, TambalanNonLogamBawah}},
        {"refusal on a missing tooth", 36,
         {{ActGigiHilang, Click::Centre}, {ActBelumErupsi, Click::Box}, {ActKaries, Click::Box, kKiri},
          {ActNonVital, Click::Box}, {ActCalculus, Click::Centre}},
         {GigiHilang}, 4},
        {"gigi hilang from the tooth box, twice", 36,
         {{ActGigiHilang, Click::Box}, {ActGigiHilang, Click::Box}}, {}},
        {"calculus from the box then the centre", 36,
         {{ActCalculus, Click::Box}, {ActCalculus, Click::Centre}}, {}},
        {"UE then PE", 36, {{ActBelumErupsi, Click::Box}, {ActErupsiSebagian, Click::Centre}},
         {BelumErupsi, ErupsiSebagian}},
        {"non vital twice over a bridge", 36,
         {{ActJembatan, Click::Centre}, {ActNonVital, Click::Centre}, {ActNonVital, Click::Box}}, {Jembatan}},
        {"anomali from the centre", 36, {{ActAnomaliBentuk, Click::Centre}}, {AnomaliBentuk}},
        {"sisa akar and denture", 36, {{ActSisaAkar, Click::Box}, {ActGigiTiruanLepas, Click::Centre}},
         {SisaAkar, GigiTiruanLepas}},
    };
    for (const SequenceCase& c : cases) {
        // A fresh model per case, so no flag or Touched state carries into the next case.
        OdontogramModel model;
        int refusals = 0;
        model.onRefused = [&] { ++refusals; };
        run(model, c.tooth, c.clicks);
        const ToothRecord& r = model.record(c.tooth);
        // All FlagCount flags are checked, so a flag set by mistake fails as well as a missing
        // one.
        for (int f = 0; f < FlagCount; ++f) {
            const bool expected = std::find(c.on.begin(), c.on.end(), f) != c.on.end();
            EXPECT_EQ(r.flags[f], expected) << c.what << ": " << flagName(f).toStdString();
        }
        // Touched is expected even when no flag changes, as with a right click, Normal, or a click
        // on no surface.
        EXPECT_TRUE(r.Touched) << c.what;
        EXPECT_EQ(refusals, c.refusals) << c.what;
        // No other tooth was touched.
        for (int n : geometry::teeth())
            if (n != c.tooth) EXPECT_FALSE(model.record(n).Touched) << c.what << " touched " << n;
    }
}

TEST(OdontogramClicks, DrawingFollowsTheClicks) {
    OdontogramModel model;
    const QColor white(255, 255, 255);
    model.SelectedAction = ActKaries;
    model.toothBoxClick(36, Button::Left, kKiri);
    // Caries fills grey; the metal filling then paints magenta over it, and repeating it clears
    // the surface back to white.
    EXPECT_EQ(model.drawing(36).fill[Kiri], QColor(128, 128, 128));
    model.SelectedAction = ActTambalanLogam;
    model.toothBoxClick(36, Button::Left, kKiri);
    EXPECT_EQ(model.drawing(36).fill[Kiri], QColor(255, 0, 255));
    model.toothBoxClick(36, Button::Left, kKiri);
    EXPECT_EQ(model.drawing(36).fill[Kiri], white);

    // Non vital over a karies centre keeps the grey and draws the step line.
    model.SelectedAction = ActKaries;
    model.centreClick(36, Button::Left);
    model.SelectedAction = ActNonVital;
    model.centreClick(36, Button::Left);
    // Non vital on a caries centre adds its symbol but leaves the centre's grey fill.
    EXPECT_EQ(model.drawing(36).fill[Depan], QColor(128, 128, 128));
    EXPECT_EQ(model.drawing(36).symbols, QList<Symbol>{Symbol::NonVital});

    // Non vital twice over a bridge: the bridge is drawn again.
    model.SelectedAction = ActJembatan;
    model.centreClick(21, Button::Left);
    model.SelectedAction = ActNonVital;
    model.centreClick(21, Button::Left);
    EXPECT_EQ(model.drawing(21).symbols, (QList<Symbol>{Symbol::Jembatan, Symbol::NonVital}));
    model.centreClick(21, Button::Left);
    // The second non vital removes only its own symbol and leaves the bridge drawn.
    EXPECT_EQ(model.drawing(21).symbols, QList<Symbol>{Symbol::Jembatan});

    // Labels: UE then PE shows PE; calculus from the box goes to the anomaly label.
    model.SelectedAction = ActBelumErupsi;
    // Label actions ignore the point, so an empty one is enough.
    model.toothBoxClick(11, Button::Left, {});
    EXPECT_EQ(model.drawing(11).label.caption, "UE");
    EXPECT_EQ(model.drawing(11).label.colour, QColor(0, 0, 128));
    model.SelectedAction = ActErupsiSebagian;
    model.toothBoxClick(11, Button::Left, {});
    EXPECT_EQ(model.drawing(11).label.caption, "PE");
    EXPECT_EQ(model.drawing(11).label.colour, QColor(0, 0, 255));
    model.SelectedAction = ActCalculus;
    model.toothBoxClick(11, Button::Left, {});
    EXPECT_EQ(model.drawing(11).anomaly.caption, "~");
    EXPECT_EQ(model.drawing(11).anomaly.pointSize, 18);
    // Turning calculus off from the centre empties the label and sets its size to 8. The anomaly
    // caption "~" stays.
    model.centreClick(11, Button::Left); // calculus "Y": turned off from the centre
    EXPECT_FALSE(model.record(11).flags[Calculus]);
    EXPECT_EQ(model.drawing(11).label.caption, "");
    EXPECT_EQ(model.drawing(11).label.pointSize, 8);
    EXPECT_EQ(model.drawing(11).anomaly.caption, "~");
}

// Hiding is switched on before the tooth goes missing, and it still applies. The caries flag and
// its grey fill survive the missing mark, and hidden follows each later setHideMissing call.
TEST(OdontogramClicks, MissingToothKeepsItsFillAndHidesWhenAsked) {
    OdontogramModel model;
    model.setHideMissing(true);
    model.SelectedAction = ActKaries;
    model.toothBoxClick(46, Button::Left, kKiri);
    model.SelectedAction = ActGigiHilang;
    model.centreClick(46, Button::Left);
    EXPECT_TRUE(model.record(46).flags[KariesKiri]);
    EXPECT_EQ(model.drawing(46).fill[Kiri], QColor(128, 128, 128));
    EXPECT_EQ(model.drawing(46).symbols, QList<Symbol>{Symbol::GigiHilang});
    EXPECT_TRUE(model.drawing(46).hidden);
    model.setHideMissing(false);
    EXPECT_FALSE(model.drawing(46).hidden);
    model.setHideMissing(true);
    EXPECT_TRUE(model.drawing(46).hidden);
}

// Replay sets a combination that clicks would refuse, such as caries on a missing tooth, with no
// refusal. It leaves SelectedAction as it was.
TEST(OdontogramReplay, StoredFlagsComeBackWhole) {
    // Every stored "Y", a missing tooth with a bridge and caries included.
    std::array<bool, FlagCount> stored{};
    stored[KariesKiri] = stored[GigiHilang] = stored[Jembatan] = stored[GigiTiruanLepas] = stored[NonVital] = true;
    stored[BelumErupsi] = stored[Calculus] = stored[TambalanLogamDepan] = stored[MahkotaNonLogamBawah] = true;
    OdontogramModel model;
    int refusals = 0;
    model.onRefused = [&] { ++refusals; };
    model.SelectedAction = ActMahkotaLogam;
    model.replayStored(47, stored);
    EXPECT_EQ(model.record(47).flags, stored);
    EXPECT_TRUE(model.record(47).Touched);
    EXPECT_EQ(refusals, 0);
    EXPECT_EQ(model.SelectedAction, ActMahkotaLogam);
    // Each stored flag gets its colour: KariesKiri grey, TambalanLogamDepan magenta,
    // MahkotaNonLogamBawah cyan.
    EXPECT_EQ(model.drawing(47).fill[Kiri], QColor(128, 128, 128));
    EXPECT_EQ(model.drawing(47).fill[Depan], QColor(255, 0, 255));
    EXPECT_EQ(model.drawing(47).fill[Bawah], QColor(0, 255, 255));

    // The reset clears flags, Touched, symbols, fills and label back to an untouched tooth.
    model.ResetChart();
    EXPECT_FALSE(model.record(47).Touched);
    EXPECT_EQ(model.record(47).flags, (std::array<bool, FlagCount>{}));
    EXPECT_TRUE(model.drawing(47).symbols.isEmpty());
    EXPECT_EQ(model.drawing(47).fill[Kiri], OdontogramModel::background());
    EXPECT_EQ(model.drawing(47).label.caption, "");
}

} // namespace
