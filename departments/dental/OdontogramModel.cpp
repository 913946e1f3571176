/*
 * Maps flags to column names and conditions to captions and colours, lays out the tooth grid in
 * twips, and implements the two click handlers that toggle a tooth's flags and its drawing
 * together. Each handler reads SelectedAction, refuses most conditions on a tooth whose GigiHilang
 * flag is set, and ends by marking the tooth touched so that a save writes it. Records and
 * drawings are indexed directly by tooth number in arrays of 86. replayStored rebuilds a saved
 * tooth by setting SelectedAction and calling the same handlers.
 */
#include "departments/dental/OdontogramModel.h"

#include <algorithm>

namespace dental {
namespace {

// Kept in Flag enum order, because flagName and flagByName index it by the flag's value; the at()
// in flagName throws for an index outside the 34 names.
const std::array<const char*, FlagCount> kFlagNames = {
    "belumerupsi", "erupsisebagian", "anomalibentuk",
    "kariesdepan", "karieskiri", "karieskanan", "kariesatas", "kariesbawah",
    "nonvital",
    "tambalanlogamdepan", "tambalanlogamkiri", "tambalanlogamkanan", "tambalanlogamatas", "tambalanlogambawah",
    "tambalannonlogamdepan", "tambalannonlogamkiri", "tambalannonlogamkanan", "tambalannonlogamatas",
    "tambalannonlogambawah",
    "mahkotalogamdepan", "mahkotalogamkiri", "mahkotalogamkanan", "mahkotalogamatas", "mahkotalogambawah",
    "mahkotanonlogamdepan", "mahkotanonlogamkiri", "mahkotanonlogamkanan", "mahkotanonlogamatas",
    "mahkotanonlogambawah",
    "sisaakar", "gigihilang", "jembatan", "gigitiruanlepas", "calculus",
};

const std::array<const char*, ActionCount> kCaptions = {
    "&Normal", "Belum Erupsi", "Erupsi Sebagian", "Anomali Bentuk", "Karies",
    "Non Vital", "Tambalan Logam", "Tambalan Non Logam", "Mahkota Logam", "Mahkota Non Logam",
    "Sisa Akar", "Gigi Hilang", "Jembatan", "Gigi Tiruan Lepas", "Calculus",
};

const std::array<int, 5> kSurfaceActions = {ActKaries, ActTambalanLogam, ActTambalanNonLogam, ActMahkotaLogam,
                                            ActMahkotaNonLogam};

} // namespace

QString flagName(int flag) {
    return QString::fromLatin1(kFlagNames.at(flag));
}

// Compares without regard to case, so "KariesKiri" and "karieskiri" both give KariesKiri.
int flagByName(const QString& name) {
    for (int i = 0; i < FlagCount; ++i)
        if (name.compare(QLatin1String(kFlagNames[i]), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString actionCaption(int action) {
    return QString::fromLatin1(kCaptions.at(action));
}

bool isSurfaceCondition(int action) {
    return std::find(kSurfaceActions.begin(), kSurfaceActions.end(), action) != kSurfaceActions.end();
}

// Example: ActTambalanLogam on Kanan (2) gives TambalanLogamDepan + 2, which is
// TambalanLogamKanan. Any action that is not a surface condition gives -1, whatever the surface.
int surfaceFlag(int action, Surface surface) {
    const int offset = int(surface); // a surface's flags follow one another, Depan first
    switch (action) {
    case ActKaries: return KariesDepan + offset;
    case ActTambalanLogam: return TambalanLogamDepan + offset;
    case ActTambalanNonLogam: return TambalanNonLogamDepan + offset;
    case ActMahkotaLogam: return MahkotaLogamDepan + offset;
    case ActMahkotaNonLogam: return MahkotaNonLogamDepan + offset;
    default: return -1;
    }
}

QColor Legend::fillOf(int action) const {
    switch (action) {
    case ActKaries: return karies;
    case ActTambalanLogam: return tambalanLogam;
    case ActTambalanNonLogam: return tambalanNonLogam;
    case ActMahkotaLogam: return mahkotaLogam;
    case ActMahkotaNonLogam: return mahkotaNonLogam;
    default: return {};
    }
}

namespace geometry {

int centreLeft(int tooth) {
    return (tooth == 61 || tooth == 71) ? 120 : 111;
}

// Built once: quadrants 1 to 4 with eight teeth each, then quadrants 5 to 8 with five each, giving
// 32 + 20 = 52 numbers.
const QList<int>& teeth() {
    static const QList<int> all = [] {
        QList<int> list;
        for (int q : {1, 2, 3, 4})
            for (int t = 1; t <= 8; ++t) list << q * 10 + t;
        for (int q : {5, 6, 7, 8})
            for (int t = 1; t <= 5; ++t) list << q * 10 + t;
        return list;
    }();
    return all;
}

bool isTooth(int n) {
    const int q = n / 10, t = n % 10;
    if (q >= 1 && q <= 4) return t >= 1 && t <= 8;
    if (q >= 5 && q <= 8) return t >= 1 && t <= 5;
    return false;
}

// Example: tooth 13 has q = 1 and t = 3, so its left edge is 5160 - 1200 = 3960 at top 240, and
// tooth 23 mirrors it at 6120 + 1200 = 7320. From top to bottom the rows hold quadrants 1-2, 5-6,
// 8-7 and 4-3.
QRect toothBox(int n) {
    if (!isTooth(n)) return {};
    const int q = n / 10, t = n % 10;
    // The left half counts down to the middle, the right half up from it.
    int top = 0, left = 0;
    switch (q) {
    case 1: top = 240; left = 5160 - (t - 1) * 600; break;
    case 2: top = 240; left = 6120 + (t - 1) * 600; break;
    case 5: top = 1080; left = 5160 - (t - 1) * 600; break;
    case 6: top = 1080; left = 6120 + (t - 1) * 600; break;
    case 8: top = 1920; left = 5160 - (t - 1) * 600; break;
    case 7: top = 1920; left = 6120 + (t - 1) * 600; break;
    case 4: top = 2760; left = 5160 - (t - 1) * 600; break;
    case 3: top = 2760; left = 6120 + (t - 1) * 600; break;
    }
    return {left, top, kToothBox, kToothBox};
}

// The tests run in order. Kiri needs the point to be level with the centre box, but Kanan does
// not, so both right corners go to Kanan while the left corners fall to Atas or Bawah. Example on
// tooth 11 (L = 111): (50, 200) is Kiri, (400, 50) is Kanan, (50, 50) is Atas, and (200, 200),
// inside the centre box, is NoSurface.
Surface surfaceAt(int tooth, QPoint p) {
    const int L = centreLeft(tooth), T = kCentreTop, W = kCentreBox, H = kCentreBox;
    const int SW = kToothInner, SH = kToothInner;
    const int x = p.x(), y = p.y();
    if (0 < x && x < L && T < y && y < T + H) return Kiri;
    if (L + W < x && x < SW) return Kanan;
    if (0 < y && y < T) return Atas;
    if (T + H < y && y < SH) return Bawah;
    return NoSurface;
}

// Example: code 3 gives (111 + 255 + 10, 112) = (376, 112), which surfaceAt puts in Kanan. For
// teeth 61 and 71 (L = 120) the edge is at 375, so the same point still lands in Kanan.
QPoint SurfacePoint(int code) {
    // Measured on tooth 11 and used for every tooth.
    const int L = centreLeft(11), T = kCentreTop, W = kCentreBox, H = kCentreBox;
    const int CW = kCentreInner, CH = kCentreInner;
    switch (code) {
    case 2: return {10, CH / 2};
    case 3: return {L + W + 10, CH / 2};
    case 4: return {CW / 2, 10};
    case 5: return {CW / 2, T + H + 10};
    default: return {0, 0};
    }
}

} // namespace geometry

OdontogramModel::OdontogramModel() {
    ResetChart();
}

// Walks all 86 slots, including indexes that are no tooth, so every record and drawing starts from
// the same state; the labels take their colours from the current legend.
void OdontogramModel::ResetChart() {
    for (int i = 0; i < 86; ++i) {
        records_[i] = ToothRecord{};
        ToothDrawing& d = drawings_[i];
        d.fill.fill(background());
        d.symbols.clear();
        d.label = ToothLabel{QString(), legend.belumErupsi.colour, 8};
        d.anomaly = ToothLabel{QString(), legend.anomaliBentuk.colour, 8};
        d.hidden = false;
    }
}

// Raises onChanged only for teeth whose hidden state actually changes; turning the option off
// shows every tooth again.
void OdontogramModel::setHideMissing(bool on) {
    hideMissing_ = on;
    for (int n : geometry::teeth()) {
        const bool hide = on && records_[n].Touched && records_[n].flags[GigiHilang];
        if (drawings_[n].hidden != hide) {
            drawings_[n].hidden = hide;
            if (onChanged) onChanged(n);
        }
    }
}

void OdontogramModel::refuse() {
    if (onRefused) onRefused();
}

void OdontogramModel::touch(int n) {
    records_[n].Touched = true;
    if (onChanged) onChanged(n);
}

void OdontogramModel::draw(int n, Symbol symbol) {
    drawings_[n].symbols.append(symbol);
}

// Draws the symbols in a fixed order, so after a redraw the list follows flag order rather than
// the order of the original clicks.
void OdontogramModel::RedrawCentreSymbols(int n) {
    const auto& f = records_[n].flags;
    drawings_[n].symbols.clear();
    if (f[NonVital]) draw(n, Symbol::NonVital);
    if (f[SisaAkar]) draw(n, Symbol::SisaAkar);
    if (f[GigiHilang]) draw(n, Symbol::GigiHilang);
    if (f[Jembatan]) draw(n, Symbol::Jembatan);
    if (f[GigiTiruanLepas]) draw(n, Symbol::GigiTiruanLepas);
}

void OdontogramModel::clearAndRedraw(int n) {
    // The flag just turned off is "T" already, so this draws the others again.
    RedrawCentreSymbols(n);
}

// Turning a flag on appends just the new symbol; turning it off clears the list and redraws the
// rest from the flags.
void OdontogramModel::toggleSymbol(int n, int flag, Symbol symbol) {
    bool& on = records_[n].flags[flag];
    if (!on) {
        on = true;
        draw(n, symbol);
    } else {
        on = false;
        clearAndRedraw(n);
    }
}

// When turned on, the label copies the caption and colour of the legend entry but keeps its own
// point size. When turned off, it loses its caption and, for a positive offSize, takes that size.
void OdontogramModel::toggleLetter(int n, int flag, ToothLabel& target, const ToothLabel& from, int offSize) {
    bool& on = records_[n].flags[flag];
    if (!on) {
        on = true;
        target.caption = from.caption;
        target.colour = from.colour;
    } else {
        on = false;
        target.caption.clear();
        if (offSize > 0) target.pointSize = offSize;
    }
}

// Example: a Kiri surface marked Karies and clicked with ActTambalanLogam has KariesKiri cleared,
// TambalanLogamKiri set and the legend's colour painted. A second click clears the surface back to
// the background colour.
bool OdontogramModel::toggleSurface(int n, Surface s, const QColor& colour) {
    auto& f = records_[n].flags;
    const int flag = surfaceFlag(SelectedAction, s);
    if (flag < 0) return false;
    if (!f[flag]) {
        for (int action : kSurfaceActions) f[surfaceFlag(action, s)] = false;
        f[flag] = true;
        drawings_[n].fill[s] = colour;
    } else {
        f[flag] = false;
        drawings_[n].fill[s] = background();
    }
    return true;
}

void OdontogramModel::FillSurface(int n, QPoint point, const QColor& colour) {
    const Surface s = geometry::surfaceAt(n, point);
    if (s != NoSurface) toggleSurface(n, s, colour);
}

// The centre is the Depan surface, and its symbols are redrawn only when the toggle took effect.
void OdontogramModel::FillCentre(int n, const QColor& colour) {
    // A new background clears the centre box; its symbols are drawn again.
    if (toggleSurface(n, Depan, colour)) RedrawCentreSymbols(n);
}

// Every path ends in touch, so a click marks the tooth for saving even when it was refused or
// changed nothing, as with Normal or a right click on a surface condition.
void OdontogramModel::toothBoxClick(int n, Button button, QPoint point) {
    if (!geometry::isTooth(n)) return;
    ToothDrawing& d = drawings_[n];
    const int action = SelectedAction;
    switch (action) {
    case Normal: break;
    case ActBelumErupsi:
    case ActErupsiSebagian:
        // The label size is set to 8 before the missing check, so it changes even when the click
        // is refused.
        d.label.pointSize = 8;
        if (missing(n)) {
            refuse();
        } else {
            const bool ue = action == ActBelumErupsi;
            toggleLetter(n, ue ? BelumErupsi : ErupsiSebagian, d.label,
                         ue ? legend.belumErupsi : legend.erupsiSebagian, 0);
        }
        break;
    case ActAnomaliBentuk:
        d.label.pointSize = 8;
        if (missing(n)) refuse();
        else toggleLetter(n, AnomaliBentuk, d.anomaly, legend.anomaliBentuk, 0);
        break;
    case ActKaries:
    case ActTambalanLogam:
    case ActTambalanNonLogam:
    case ActMahkotaLogam:
    case ActMahkotaNonLogam:
        if (missing(n)) refuse();
        else if (button == Button::Left) FillSurface(n, point, legend.fillOf(action));
        break;
    case ActNonVital:
    case ActSisaAkar:
    case ActJembatan:
    case ActGigiTiruanLepas:
        if (missing(n)) refuse();
        else centreClick(n, button);
        break;
    // Only GigiHilang skips the missing check, so a missing tooth can still be un-marked.
    case ActGigiHilang: centreClick(n, button); break;
    case ActCalculus:
        if (missing(n)) {
            refuse();
        } else {
            const bool wasOn = records_[n].flags[Calculus];
            toggleLetter(n, Calculus, d.anomaly, legend.calculus, 0);
            // Calculus on the tooth box writes into the anomaly label and, when it is turned on,
            // takes the legend's larger point size.
            if (!wasOn) d.anomaly.pointSize = legend.calculus.pointSize;
        }
        break;
    default: break;
    }
    touch(n);
}

void OdontogramModel::centreClick(int n, Button button) {
    if (!geometry::isTooth(n)) return;
    ToothDrawing& d = drawings_[n];
    const int action = SelectedAction;
    switch (action) {
    case Normal: break;
    case ActBelumErupsi:
    case ActErupsiSebagian:
    case ActAnomaliBentuk:
        // The same rules as on the tooth box.
        toothBoxClick(n, button, QPoint(0, 0));
        return;
    case ActKaries:
    case ActTambalanLogam:
    case ActTambalanNonLogam:
    case ActMahkotaLogam:
    case ActMahkotaNonLogam:
        if (missing(n)) refuse();
        else if (button == Button::Left) FillCentre(n, legend.fillOf(action));
        break;
    case ActNonVital:
        if (missing(n)) refuse();
        else toggleSymbol(n, NonVital, Symbol::NonVital);
        break;
    case ActSisaAkar:
        if (missing(n)) refuse();
        else toggleSymbol(n, SisaAkar, Symbol::SisaAkar);
        break;
    case ActGigiHilang:
        toggleSymbol(n, GigiHilang, Symbol::GigiHilang);
        // Hides the box when the flag has just been set and the option is on; the closing touch
        // then raises onChanged for the tooth.
        if (records_[n].flags[GigiHilang] && hideMissing_) d.hidden = true;
        break;
    case ActJembatan:
        if (missing(n)) refuse();
        else toggleSymbol(n, Jembatan, Symbol::Jembatan);
        break;
    case ActGigiTiruanLepas:
        if (missing(n)) refuse();
        else toggleSymbol(n, GigiTiruanLepas, Symbol::GigiTiruanLepas);
        break;
    case ActCalculus:
        if (missing(n)) {
            refuse();
        } else {
            const bool wasOn = records_[n].flags[Calculus];
            // Unlike the tooth box, Calculus here uses the tooth label, and turning it off puts
            // that label back to size 8.
            toggleLetter(n, Calculus, d.label, legend.calculus, 8);
            if (!wasOn) d.label.pointSize = legend.calculus.pointSize;
        }
        break;
    default: break;
    }
    touch(n);
}

// Each stored "Y" becomes one simulated left click with SelectedAction set to its condition, and
// "T" flags are skipped. Because every click toggles, a flag already set on the tooth would be
// turned off; replayed onto a reset tooth, each stored flag is turned on.
void OdontogramModel::replayStored(int n, const std::array<bool, FlagCount>& stored) {
    if (!geometry::isTooth(n)) return;
    const int selected = SelectedAction;
    auto box = [&](int flag, int action, QPoint point) {
        if (!stored[flag]) return;
        SelectedAction = action;
        toothBoxClick(n, Button::Left, point);
    };
    auto centre = [&](int flag, int action) {
        if (!stored[flag]) return;
        SelectedAction = action;
        centreClick(n, Button::Left);
    };
    auto surfaces = [&](int depan, int action) {
        centre(depan, action);
        // Codes 2 to 5 give the Kiri to Bawah flags (depan + 1 to depan + 4), each with a point
        // that surfaceAt maps to that same surface.
        for (int code = 2; code <= 5; ++code) box(depan + code - 1, action, geometry::SurfacePoint(code));
    };
    box(BelumErupsi, ActBelumErupsi, {0, 0});
    box(ErupsiSebagian, ActErupsiSebagian, {0, 0});
    box(AnomaliBentuk, ActAnomaliBentuk, {0, 0});
    box(Calculus, ActCalculus, {0, 0});
    surfaces(KariesDepan, ActKaries);
    centre(NonVital, ActNonVital);
    surfaces(TambalanLogamDepan, ActTambalanLogam);
    surfaces(TambalanNonLogamDepan, ActTambalanNonLogam);
    surfaces(MahkotaLogamDepan, ActMahkotaLogam);
    surfaces(MahkotaNonLogamDepan, ActMahkotaNonLogam);
    centre(SisaAkar, ActSisaAkar);
    // A missing tooth refuses every other condition: it is marked missing
    // last, so each stored condition comes back first.
    centre(Jembatan, ActJembatan);
    centre(GigiTiruanLepas, ActGigiTiruanLepas);
    centre(GigiHilang, ActGigiHilang);
    // A stored tooth is written again by the next save, also one whose flags
    // are all "T" (it was clicked with "Normal").
    touch(n);
    SelectedAction = selected;
}

} // namespace dental
