#pragma once
// The odontogram without widgets: the 86 tooth records, the tooth grid, the
// surfaces of a tooth box and which point selects one, the fifteen conditions
// with what each one stores and draws, and the two click handlers. The window
// shows what this class holds (OdontogramPainter draws it), so everything a
// click changes, records and drawing alike, can be checked here.
//
// Coordinates are twips: within the chart picture for the grid, within the
// tooth box for a click.
#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <functional>

namespace dental {

// The 34 flags of a tooth record, in the record's order.
enum Flag : int {
    BelumErupsi,
    ErupsiSebagian,
    AnomaliBentuk,
    KariesDepan, KariesKiri, KariesKanan, KariesAtas, KariesBawah,
    NonVital,
    TambalanLogamDepan, TambalanLogamKiri, TambalanLogamKanan, TambalanLogamAtas, TambalanLogamBawah,
    TambalanNonLogamDepan, TambalanNonLogamKiri, TambalanNonLogamKanan, TambalanNonLogamAtas, TambalanNonLogamBawah,
    MahkotaLogamDepan, MahkotaLogamKiri, MahkotaLogamKanan, MahkotaLogamAtas, MahkotaLogamBawah,
    MahkotaNonLogamDepan, MahkotaNonLogamKiri, MahkotaNonLogamKanan, MahkotaNonLogamAtas, MahkotaNonLogamBawah,
    SisaAkar,
    GigiHilang,
    Jembatan,
    GigiTiruanLepas,
    Calculus,
    FlagCount
};

// The column name of each flag ("belumerupsi", "karieskiri", ...).
QString flagName(int flag);
// The flag of a column name; -1 for none.
int flagByName(const QString& name);

// The five surfaces, named as the stored columns name them.
enum Surface : int { Depan, Kiri, Kanan, Atas, Bawah, SurfaceCount, NoSurface = -1 };

// The condition codes of the option list (optAksi(code)).
enum Action : int {
    Normal = 0,
    ActBelumErupsi = 1,
    ActErupsiSebagian = 2,
    ActAnomaliBentuk = 3,
    ActKaries = 4,
    ActNonVital = 5,
    ActTambalanLogam = 6,
    ActTambalanNonLogam = 7,
    ActMahkotaLogam = 8,
    ActMahkotaNonLogam = 9,
    ActSisaAkar = 10,
    ActGigiHilang = 11,
    ActJembatan = 12,
    ActGigiTiruanLepas = 13,
    ActCalculus = 14,
    ActionCount = 15
};
// The option captions, "&Normal" to "Calculus".
QString actionCaption(int action);
// True for the five surface conditions (4, 6, 7, 8, 9).
bool isSurfaceCondition(int action);
// The depan flag of a surface condition; the other surfaces follow it.
int surfaceFlag(int action, Surface surface);

// The symbols drawn in a centre box.
enum class Symbol { NonVital, SisaAkar, GigiHilang, Jembatan, GigiTiruanLepas };

struct ToothRecord {
    bool Touched = false;
    std::array<bool, FlagCount> flags{}; // true: "Y", false: "T"
    QString text(int flag) const { return flags[flag] ? QStringLiteral("Y") : QStringLiteral("T"); }
};

// A label in the centre box: the tooth label or the anomaly label.
struct ToothLabel {
    QString caption;
    QColor colour;
    int pointSize = 8;
};

// What a tooth box shows.
struct ToothDrawing {
    // The centre box's background and the four outer surfaces.
    std::array<QColor, SurfaceCount> fill;
    // The symbols drawn in the centre box, in the order they were drawn.
    QList<Symbol> symbols;
    ToothLabel label;   // lblGigi
    ToothLabel anomaly; // lblGigiAnomali
    bool hidden = false; // the tooth box is hidden, the grey box behind it shows
};

// The legend: every fill colour and letter the handlers use is taken from it.
struct Legend {
    QColor karies{128, 128, 128};
    QColor tambalanLogam{255, 0, 255};
    QColor tambalanNonLogam{255, 128, 0};
    QColor mahkotaLogam{0, 128, 0};
    QColor mahkotaNonLogam{0, 255, 255};
    ToothLabel belumErupsi{QStringLiteral("UE"), QColor(0, 0, 128), 10};
    ToothLabel erupsiSebagian{QStringLiteral("PE"), QColor(0, 0, 255), 10};
    ToothLabel anomaliBentuk{QStringLiteral("A"), QColor(0, 128, 0), 10};
    ToothLabel calculus{QStringLiteral("~"), QColor(0, 0, 128), 18};
    // The colour of a surface condition's legend box.
    QColor fillOf(int action) const;
};

// --- geometry, twips -----------------------------------------------------------------
namespace geometry {
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kChartWidth = 14415, kChartHeight = 3495;
inline constexpr int kToothBox = 495;   // outer size of a tooth box
inline constexpr int kToothInner = 480; // SW, SH
inline constexpr int kCentreBox = 255;  // W, H
inline constexpr int kCentreInner = 225; // CW, CH
inline constexpr int kCentreTop = 100;   // T
// L: 111, 120 for teeth 61 and 71.
int centreLeft(int tooth);
// The tooth box of a tooth within the chart picture; an empty rectangle for
// an index that is no tooth.
QRect toothBox(int tooth);
// The 52 tooth numbers, in label order ("11" for k = 0 up to "85" for k = 51).
const QList<int>& teeth();
bool isTooth(int n);
// The surface of a point of the tooth box of tooth n.
Surface surfaceAt(int tooth, QPoint point);
// A point inside an outer surface, for replaying a stored chart: 2 kiri,
// 3 kanan, 4 atas, 5 bawah, anything else (0, 0).
QPoint SurfacePoint(int code);
} // namespace geometry

enum class Button { Left, Right, Middle };

class OdontogramModel {
public:
    OdontogramModel();

    // The refusal box ("Gigi sudah hilang!"); the window shows it.
    std::function<void()> onRefused;
    // A tooth box became hidden or shown.
    std::function<void(int tooth)> onChanged;

    Legend legend;
    int SelectedAction = Normal;
    // The check box "Sembunyikan Gigi Hilang".
    bool hideMissing() const { return hideMissing_; }
    void setHideMissing(bool on);

    const ToothRecord& record(int n) const { return records_.at(n); }
    const ToothDrawing& drawing(int n) const { return drawings_.at(n); }
    bool missing(int n) const { return records_.at(n).flags[GigiHilang]; }

    // Every record back to untouched with all flags "T", every label empty,
    // every surface in the background colour, no symbol, no hidden box.
    void ResetChart();

    // The two mouse-up handlers (a click on the tooth box outside the centre
    // box, and one on the centre box or its labels).
    void toothBoxClick(int n, Button button, QPoint point);
    void centreClick(int n, Button button);

    // The drawing operations.
    void FillSurface(int n, QPoint point, const QColor& colour);
    void FillCentre(int n, const QColor& colour);
    void RedrawCentreSymbols(int n);

    // Replays a stored tooth through the handlers, as a left click for each
    // "Y", leaving SelectedAction as it was.
    void replayStored(int n, const std::array<bool, FlagCount>& stored);

    // The colour of an untouched surface.
    static QColor background() { return QColor(255, 255, 255); }

private:
    void refuse();
    void touch(int n);
    void draw(int n, Symbol symbol);
    // Clears the centre's symbols and draws those whose flag is "Y" again.
    void clearAndRedraw(int n);
    void toggleSymbol(int n, int flag, Symbol symbol);
    // Toggles SelectedAction on surface `s` of tooth n and paints the surface:
    // set (the other surface actions there cleared) it takes `colour`,
    // cleared the background. False, and nothing changed, when the action
    // has no flag on that surface.
    bool toggleSurface(int n, Surface s, const QColor& colour);
    void toggleLetter(int n, int flag, ToothLabel& target, const ToothLabel& from, int offSize);

    std::array<ToothRecord, 86> records_;
    std::array<ToothDrawing, 86> drawings_;
    bool hideMissing_ = false;
};

} // namespace dental
