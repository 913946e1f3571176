#pragma once
// The frame every fee-for-service report window shares. A window is a row
// of its report's tables (a ReportShape): the window options, the inner
// query with its fixed conditions, the filter columns, the signatory
// lookups and the texts it sets. Its CetakLaporan only maps its parameters
// into a Request and calls FfsWindow::printReport, which works in this order:
//
//   1  a window of its own per request (the preview stays open beside later ones)
//   2  PrinteDBY2 split at "~" where the report takes it
//   3  the out-of-hours windows (OutOfHoursWindows.h), the doctor's type through Rs2
//   4  the fee component (idJasa), the doctor, room and patient-group filters
//   5  a fresh report object; the query into SqlText:
//        select x.*, <harihari> from (<inner> order by <time>) x
//        where (<range> or <range> ...) order by [<group columns>,] x.tglregistrasi
//   6  the patient-group and signatory lookups
//   7  the query handed to the report with DbConnectionString
//   8  the texts, the field bindings
//   9  the preview (these reports never print on their own; LoadKey
//      "LaporanPenerimaan" preselects the printer of the print button)
//
// A request the frame refuses (a bad date or holiday, an unknown doctor, no
// range, a missing or bad selector, an unknown fee kind or patient group)
// stops before the preview with its reason, which the cashier router answers
// as {"Status":"Error","Message":reason}. An error of the database is let
// out and answered "Gagal mencetak: ...".
#include "departments/ffs_reports/OutOfHoursWindows.h"
#include "departments/report_window/ReportForm.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace feeforservice {

inline const QString kLoadKey = QStringLiteral("LaporanPenerimaan");

// Reasons of the frame's own refusals.
inline const QString kNoSelector = QStringLiteral("Pilihan penanda tangan tidak ada");
inline const QString kBadSelector = QStringLiteral("Pilihan penanda tangan tidak valid");
inline const QString kBadFeeKind = QStringLiteral("Jenis jasa tidak valid");
inline const QString kUnknownGroup = QStringLiteral("Kelompok pasien tidak ditemukan");
inline const QString kBadOrigin = QStringLiteral("Asal pasien tidak valid");

// The holiday label and the fixed values of the hospital schema.
inline const QString kHolidayLabel = QStringLiteral("OT/Libur");
inline constexpr int kMedicalFee = 35; // komponenharga_m: the medical fee
inline const QString kNonBpjs = QStringLiteral("153"); // the patient groups 1, 5 and 3 together
inline const QStringList kNonBpjsGroups{QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("3")};

// Template object names the fee-for-service templates share.
inline const QString kTxtPrintedBy = QStringLiteral("txtDicetakOleh");
inline const QString kTxtVersion = QStringLiteral("txtVersi");
inline const QString kTxtPeriod = QStringLiteral("txtPeriode");
inline const QString kTxtTitle = QStringLiteral("txtJudul");
inline const QString kTxtPatientType = QStringLiteral("txtTipePasien");
inline const QString kTxtPlaceDate = QStringLiteral("txtTempatTanggal");
inline const QString kTxtUnitHeadTitle = QStringLiteral("txtJabatanKaInstalasi");
inline const QString kTxtUnitHeadName = QStringLiteral("txtNamaKaInstalasi");
inline const QString kTxtUnitHeadNip = QStringLiteral("txtNipKaInstalasi");
inline const QString kTxtFeeTitle = QStringLiteral("txtJudulJasa");
inline const QString kTxtPathologistName = QStringLiteral("txtNamaPatologi");
inline const QString kTxtPathologistNip = QStringLiteral("txtNipPatologi");
inline const QString kTxtHospitalName = QStringLiteral("txtNamaRs");
inline const QString kTxtHospitalAddress = QStringLiteral("txtAlamatRs");
// Signatory n (1..3): txtNama<n>, txtNip<n>, txtJabatan<n>.
QString signatoryName(int n);
QString signatoryNip(int n);
QString signatoryTitle(int n);

// Who holds a signature.
enum class HeldBy {
    StructuralPosition, // pegawai_m.objectjabatanstrukturalfk
    FormerPosition,     // pegawai_m.objectjabatanlamarfk
    // The installation head personKa chooses: exactly "1" the holder of the
    // structural `position` under `headTitle`, anything else employee
    // `employee` under `otherTitle`.
    InstallationHead,
};

struct SignatoryLookup {
    HeldBy by = HeldBy::StructuralPosition;
    int position = 0;
    int recordset = 0;   // the shared recordset it reads: 1..5 for Rs1..Rs5
    int signatory = 0;   // the signatory it fills: 1..3
    bool title = false;       // also sets the position title
    QString vacantTitle = {}; // the title when nobody holds the position
    int employee = 0;         // HeldBy::InstallationHead only
    QString headTitle = {};
    QString otherTitle = {};
};

// The texts a report sets, in its order.
enum class Text {
    PrintedBy,        // PrinteDBY, or the part of PrinteDBY2 before "~"
    Version,          // the program's version comment
    Title,            // the shape's title
    Period,           // "Periode : yyyy MMM dd s/d yyyy MMM dd  "
    PatientType,      // "Type Pasien : ..."
    PatientTypeUpper, // "TIPE PASIEN : ..."
    PlaceDate,        // "<place>, dd MMM yyyy"
    PlaceDateLong,    // "<place>, dd MMMM yyyy"
    Signatories,      // every lookup's name, number (and title)
    UnitHead,         // the inpatient unit head chosen by the selector
    FeeTitle,         // the fee title of idJasa
    Pathologist,      // the pathologist chosen by the selector
    Letterhead,       // the hospital's name and address line
};

// How the fee component is chosen.
enum class Component {
    MedicalFee, // 35, fixed
    ByFeeKind,  // idJasa "1" 35 "Jasa Medis", "2" 21 "Jasa Dr Anestesi", "3" 22 "Jasa Asisten Spesialis"
};

// A field object bound to a column: fld<column> unless `field` is given.
struct FieldBinding {
    FieldBinding(const char* column, const char* field = nullptr)
        : column(QString::fromLatin1(column)), field(QString::fromLatin1(field)) {}
    QString column;
    QString field;
};

// A value the query binds once, where "{name}" first appears in the inner
// select, a condition or a room condition, as cast($n AS <type>).
struct Placeholder {
    QString name; // with its braces: "{rooms}"
    QVariant value;
    QString type; // "integer", "integer[]"
};

struct ReportShape {
    QString templateName;
    QString title = {}; // Text::Title
    WindowOptions window;
    // The report's time column as the inner query names it: "pp.tglpelayanan"
    // or "pd.tglregistrasi"; the inner query exposes it as tglregistrasi.
    QString timeColumn;
    // The inner query up to its conditions: columns, "from pasiendaftar_t pd"
    // and the joins. "{fee}" stands for the fee total, "{component}" for the
    // chosen price component (a bound value).
    QString innerSelect;
    // The fixed conditions in order; kTypeOneSlot marks where the type-1
    // condition goes for a type-1 doctor.
    QStringList conditions;
    QString typeOneCondition;
    QString priceColumn = QStringLiteral("ppd.hargajual");
    QString groupColumn = QStringLiteral("kp.id"); // the column the kpid rule filters
    Component component = Component::MedicalFee;
    bool splitPrintedBy = false; // the report takes PrinteDBY2
    // Values the conditions name ("{rooms}"), and the condition that stands
    // in for the room filter when kdRuangan is empty (none: no condition).
    std::vector<Placeholder> placeholders;
    QString unnamedRoomCondition = {};
    // The window opens the shared connection at its load and closes it after
    // (and at its unload): the next request's router opens it again.
    bool closesConnection = false;
    // The columns the template groups its lines by, outermost first: the rows
    // come group by group, each group in time order.
    QStringList groupOrder;
    std::vector<FieldBinding> fields;
    std::vector<SignatoryLookup> signatories;
    std::vector<Text> texts;
};
inline const QString kTypeOneSlot = QStringLiteral("{type-1}");

// The values of one call, as the window's CetakLaporan received them.
struct Request {
    QString tglAwal = {};
    QString tglAkhir = {};
    QString printedBy = {}; // PrinteDBY, or PrinteDBY2 where the shape splits it
    QString idDokter = {};
    QString tglLibur = {};
    QString kdRuangan = {};
    QString kpid = {};
    QString idJasa = {};     // Component::ByFeeKind only
    QString tipeDokter = {}; // WindowOptions::typeRule only: also filters pg.objecttypepegawaifk
    QString personKa = {};   // the installation head (HeldBy::InstallationHead) or what prepare() reads
    // Values of this request the query names (set by a window's prepare()).
    std::vector<Placeholder> placeholders = {};
};

// A query with its bound values: bind() adds a value and gives its "$n".
struct BoundQuery {
    QString sql;
    QVariantList values;
    QString bind(const QVariant& value);
};

// The fee component and title of idJasa; refuses any other value.
struct FeeKind {
    int component;
    QString title;
};
FeeKind feeKindOf(const QString& idJasa);

// The printed-by name and the selector of PrinteDBY2; refuses a text without "~".
struct PrintedBy {
    QString name;
    QString selector;
};
PrintedBy splitPrintedBy(const QString& printeDBY2);
// The selector as a number; refuses one that is not.
int selectorNumber(const QString& selector);

// The texts of the frame.
QString periodText(const QDate& first, const QDate& last);
QString placeDateText(const QDate& today, bool longMonth);
// "Type Pasien : ALL" / "... Non BPJS" / "... <group>"; `upper` gives "TIPE PASIEN : ".
QString patientTypeText(const QString& kpid, const QString& groupName, bool upper);
struct UnitHead {
    QString title, name, nip;
};
UnitHead unitHeadOf(int selector);
struct Signature {
    QString name, nip, title;
};
Signature pathologistOf(int selector);

// One signatory lookup on its recordset: "-", "NIP. -" and the vacant
// title when nobody holds the position.
// An installation head reads personKa.
Signature lookUpSignatory(const SignatoryLookup& lookup, const QString& personKa = {});

// The outer query over an inner query that exposes the time column as
// tglregistrasi and its "Day" name as hari: every inner column and harihari
// ("OT/Libur" inside a holiday range, else the day's Indonesian name), the
// rows inside the window ranges, group by group (`groupOrder`, outermost
// first) and each in time order. Range limits are bound in `query`, whose
// values the inner query's own come before.
void windowQuery(BoundQuery& query, const QString& inner, const Windows& windows, const QStringList& groupOrder);

// The whole report query of a shape for one request and its windows.
BoundQuery reportQuery(const ReportShape& shape, const Request& request, const Windows& windows,
                       int component);

class FfsWindow : public report_window::ReportForm {
    Q_OBJECT
public:
    const ReportShape& shape() const { return shape_; }

protected:
    explicit FfsWindow(ReportShape shape);
    void printReport(Request request);
    // Runs after the windows are built and before the report object exists:
    // reads the window's own parameters into the request; may refuse.
    virtual void prepare(Request& request) { (void)request; }

private:
    ReportShape shape_;
};

} // namespace feeforservice
