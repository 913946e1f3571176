/*
 * Turns a ReportShape and a Request into one parameterised fee-for-service report. reportQuery
 * builds the inner select, its filters and the bound values. windowQuery wraps it to keep only
 * rows inside the time windows and to label each row's day. printReport runs in order: split the
 * printed-by text, build the windows, pick the fee component, create the report and build the
 * query. It then looks up the patient group and signatories on the shared recordsets, attaches the
 * query and fills texts and field bindings. Any Refusal thrown on the way stops the call with its
 * reason instead of showing a preview.
 */
#include "departments/ffs_reports/FfsReport.h"

#include "common/format/Format.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"

#include <map>

namespace feeforservice {

using service::db::Recordset;

namespace {

// The patient group name, looked up only when the report prints a patient type for one specific
// group.
const char* kGroupSql = R"sql(
SELECT kp.id, kp.kelompokpasien AS "KelompokPasien"
FROM kelompokpasien_m kp
WHERE kp.id = cast($1 AS integer)
)sql";

// The first holder of a position, with the position's title.
const char* kStructuralSql = R"sql(
SELECT pg.namalengkap, pg.nippns, jb.namajabatan
FROM pegawai_m pg
JOIN jabatan_m jb ON jb.id = pg.objectjabatanstrukturalfk
WHERE pg.objectjabatanstrukturalfk = $1
ORDER BY pg.id
LIMIT 1
)sql";
// Matches employees by their former position, yet the join and the title come from the employee's
// current structural position, so a holder with no structural position is not found.
const char* kFormerSql = R"sql(
SELECT pg.namalengkap, pg.nippns, jb.namajabatan
FROM pegawai_m pg
JOIN jabatan_m jb ON jb.id = pg.objectjabatanstrukturalfk
WHERE pg.objectjabatanlamarfk = $1
ORDER BY pg.id
LIMIT 1
)sql";

// An employee by id (the acting installation head).
const char* kEmployeeSql = R"sql(
SELECT pg.namalengkap, pg.nippns
FROM pegawai_m pg
WHERE pg.id = $1
)sql";

// The dash printed for a missing name or NIP.
const QString kDash = QStringLiteral("-");

using Opener = void (*)(const QString&, const QVariantList&);
// Pairs an open function with the recordset it fills, so a lookup can open and read one of the
// five shared recordsets by number.
struct Slot {
    Opener open;
    Recordset* rs;
};
Slot slotOf(int recordset) {
    switch (recordset) {
    case 1: return {&service::db::OpenRs1, &service::db::Rs1};
    case 2: return {&service::db::OpenRs2, &service::db::Rs2};
    case 3: return {&service::db::OpenRs3, &service::db::Rs3};
    case 4: return {&service::db::OpenRs4, &service::db::Rs4};
    // Any number other than 1 to 4, including 0, falls to Rs5.
    default: return {&service::db::OpenRs5, &service::db::Rs5};
    }
}

} // namespace

Signature lookUpSignatory(const SignatoryLookup& lookup, const QString& personKa) {
    const Slot slot = slotOf(lookup.recordset);
    // For the installation head, personKa picks between the structural holder of lookup.position
    // and the fixed employee lookup.employee. The title comes from the lookup, not the database.
    if (lookup.by == HeldBy::InstallationHead) {
        // Exactly "1": the head in post; "01", "2" or nothing: the acting head.
        const bool head = personKa == QLatin1String("1");
        if (head)
            slot.open(QString::fromUtf8(kStructuralSql), {lookup.position});
        else
            slot.open(QString::fromUtf8(kEmployeeSql), {lookup.employee});
        const QString title = head ? lookup.headTitle : lookup.otherTitle;
        // When no row is found, the name and NIP show dashes but the chosen title still prints.
        if (slot.rs->Eof()) return {kDash, QStringLiteral("NIP. -"), title};
        return {slot.rs->Text(QStringLiteral("namalengkap"), kDash),
                QStringLiteral("NIP. ") + slot.rs->Text(QStringLiteral("nippns"), kDash), title};
    }
    // Any HeldBy other than StructuralPosition takes the former-position query.
    const char* sql = lookup.by == HeldBy::StructuralPosition ? kStructuralSql : kFormerSql;
    slot.open(QString::fromUtf8(sql), {lookup.position});
    // A vacant position prints dashes with vacantTitle; a found holder prints the position's title
    // from jabatan_m.
    if (slot.rs->Eof()) return {kDash, QStringLiteral("NIP. -"), lookup.vacantTitle};
    return {slot.rs->Text(QStringLiteral("namalengkap"), kDash),
            QStringLiteral("NIP. ") + slot.rs->Text(QStringLiteral("nippns"), kDash),
            slot.rs->Text(QStringLiteral("namajabatan"))};
}

namespace {

QString dayNameCase(const QString& column) {
    static const char* names[][2] = {{"Monday", "Senin"}, {"Tuesday", "Selasa"}, {"Wednesday", "Rabu"},
                                     {"Thursday", "Kamis"}, {"Friday", "Jumat"},  {"Saturday", "Sabtu"},
                                     {"Sunday", "Minggu"}};
    // to_char with 'Day' pads the English day name with blanks, so the value is trimmed before
    // matching: "Monday   " yields "Senin". A value that matches none of the seven names gives
    // null.
    QString sql = QStringLiteral("CASE trim(%1)").arg(column);
    for (const auto& name : names)
        sql += QStringLiteral(" WHEN '%1' THEN '%2'").arg(QLatin1String(name[0]), QLatin1String(name[1]));
    return sql + QStringLiteral(" END");
}

// One range on x.tglregistrasi, its bounds bound.
QString rangeCondition(const TimeRange& range, BoundQuery& query) {
    const QString from = query.bind(range.from);
    const QString to = query.bind(range.to);
    // A day-end range is half-open, so a row exactly at the upper bound is left out; otherwise
    // BETWEEN keeps both bounds.
    if (range.toDayEnd) return QStringLiteral("(x.tglregistrasi >= %1 AND x.tglregistrasi < %2)").arg(from, to);
    return QStringLiteral("x.tglregistrasi BETWEEN %1 AND %2").arg(from, to);
}

QString disjunction(const QList<TimeRange>& ranges, BoundQuery& query) {
    QStringList parts;
    for (const TimeRange& range : ranges)
        parts << rangeCondition(range, query);
    // Each range binds two new values, so n ranges add 2n parameters in list order.
    return parts.join(QStringLiteral("\n   OR "));
}

} // namespace

// Text object names of signatory n; for example, 2 gives txtNama2, txtNip2 and txtJabatan2.
QString signatoryName(int n) {
    return QStringLiteral("txtNama%1").arg(n);
}
QString signatoryNip(int n) {
    return QStringLiteral("txtNip%1").arg(n);
}
QString signatoryTitle(int n) {
    return QStringLiteral("txtJabatan%1").arg(n);
}

// Appends the value and returns its 1-based placeholder, so the third bind returns "$3". The SQL
// may use placeholders in any order, as long as values keep bind order.
QString BoundQuery::bind(const QVariant& value) {
    values << value;
    return QStringLiteral("$%1").arg(values.size());
}

// Maps the fee-kind choice to its price component and the title printed as the fee heading.
// Anything but "1", "2" or "3", empty included, refuses.
FeeKind feeKindOf(const QString& idJasa) {
    if (idJasa == QLatin1String("1")) return {kMedicalFee, QStringLiteral("Jasa Medis")};
    if (idJasa == QLatin1String("2")) return {21, QStringLiteral("Jasa Dr Anestesi")};
    if (idJasa == QLatin1String("3")) return {22, QStringLiteral("Jasa Asisten Spesialis")};
    throw Refusal(kBadFeeKind);
}

// "Admin~2" gives the name "Admin" and the selector "2". Parts after the second are ignored, and a
// text without "~" refuses with kNoSelector.
PrintedBy splitPrintedBy(const QString& printeDBY2) {
    const QStringList parts = printeDBY2.split(u'~');
    if (parts.size() < 2) throw Refusal(kNoSelector);
    return {parts[0], parts[1]};
}

// Accepts any number text after trimming and truncates toward zero: " 2 " gives 2 and "1.9" gives
// 1, while "" or "x" refuses.
int selectorNumber(const QString& selector) {
    bool ok = false;
    const double value = selector.trimmed().toDouble(&ok);
    if (!ok) throw Refusal(kBadSelector);
    return int(value);
}

// Both dates use yyyy MMM dd, with "s/d" between them and two trailing spaces.
QString periodText(const QDate& first, const QDate& last) {
    const QString format = QStringLiteral("yyyy MMM dd");
    return QStringLiteral("Periode : ") + common::format::Format(first, format) + QStringLiteral(" s/d ") +
           common::format::Format(last, format) + QStringLiteral("  ");
}

QString placeDateText(const QDate& today, bool longMonth) {
    // The TempatTandaTangan setting names the place, with the hospital's city as the fallback.
    const QString place =
        service::settings::ServiceSetting(QStringLiteral("TempatTandaTangan"), service::db::HospitalProfile().City);
    return place + QStringLiteral(", ") +
           common::format::Format(today, longMonth ? QStringLiteral("dd MMMM yyyy") : QStringLiteral("dd MMM yyyy"));
}

QString patientTypeText(const QString& kpid, const QString& groupName, bool upper) {
    const QString label = upper ? QStringLiteral("TIPE PASIEN : ") : QStringLiteral("Type Pasien : ");
    // An empty kpid prints ALL, the non-BPJS marker prints "Non BPJS", and any other id prints the
    // looked-up group name.
    if (kpid.isEmpty()) return label + QStringLiteral("ALL");
    if (kpid == kNonBpjs) return label + QStringLiteral("Non BPJS");
    return label + groupName;
}

UnitHead unitHeadOf(int selector) {
    using service::settings::ServiceSetting;
    // Selector 1 gives the perinatal installation head and every other number the inpatient head,
    // each read from settings with dashes as fallback.
    if (selector == 1)
        return {QStringLiteral("Ka. Instalasi Perinatal Risiko Tinggi"),
                ServiceSetting(QStringLiteral("KaInstalasiPerinatalNama"), kDash),
                QStringLiteral("Nip. ") + ServiceSetting(QStringLiteral("KaInstalasiPerinatalNip"), kDash)};
    return {QStringLiteral("Ka. Instalasi Rawat Inap"), ServiceSetting(QStringLiteral("KaInstalasiRanapNama"), kDash),
            QStringLiteral("Nip. ") + ServiceSetting(QStringLiteral("KaInstalasiRanapNip"), kDash)};
}

Signature pathologistOf(int selector) {
    using service::settings::ServiceSetting;
    // Selector 1 reads the clinical pathology settings and any other number the anatomical
    // pathology ones; the title stays empty.
    const QString prefix = selector == 1 ? QStringLiteral("PatologiKlinik") : QStringLiteral("PatologiAnatomi");
    return {ServiceSetting(prefix + QStringLiteral("Nama"), kDash),
            QStringLiteral("Nip. ") + ServiceSetting(prefix + QStringLiteral("Nip"), kDash),
            {}};
}

BoundQuery reportQuery(const ReportShape& shape, const Request& request, const Windows& windows, int component) {
    BoundQuery query;
    // For a price of 100000, a discount of 10000 and a quantity of 2, the fee is 180000; a null
    // discount counts as 0.
    const QString fee = QStringLiteral("((%1 - coalesce(ppd.hargadiscount, 0)) * pp.jumlah)").arg(shape.priceColumn);
    // Each placeholder is bound once, where the query first names it.
    std::vector<Placeholder> placeholders = shape.placeholders;
    placeholders.insert(placeholders.end(), request.placeholders.begin(), request.placeholders.end());
    placeholders.push_back({QStringLiteral("{component}"), component, QStringLiteral("integer")});
    std::vector<QString> bound(placeholders.size());
    const auto fill = [&](QString text) {
        for (std::size_t i = 0; i < placeholders.size(); ++i) {
            if (!text.contains(placeholders[i].name)) continue;
            // The cast text is cached per placeholder, so {component} named in two conditions
            // becomes the same "cast($n AS integer)" both times and binds one value.
            if (bound[i].isEmpty())
                bound[i] = QStringLiteral("cast(%1 AS %2)").arg(query.bind(placeholders[i].value), placeholders[i].type);
            text.replace(placeholders[i].name, bound[i]);
        }
        return text;
    };
    QString inner = shape.innerSelect;
    // {fee} is replaced before fill, so placeholders inside priceColumn are bound too.
    inner.replace(QStringLiteral("{fee}"), fee);
    inner = fill(inner);
    QStringList where;
    for (const QString& condition : shape.conditions) {
        // kTypeOneSlot is a marker. It is dropped, or replaced by the shape's typeOneCondition
        // when the windows call for a type-one doctor; that condition is added as written, without
        // placeholder filling.
        if (condition == kTypeOneSlot) {
            if (windows.typeOneDoctor && !shape.typeOneCondition.isEmpty()) where << shape.typeOneCondition;
            continue;
        }
        where << fill(condition);
    }
    inner += QStringLiteral("\nWHERE ") + where.join(QStringLiteral("\n  AND "));
    // These filters name pg and ru, so the shape's inner select must join pegawai_m as pg and
    // ruangan_m as ru whenever idDokter or kdRuangan can be given.
    if (!request.idDokter.isEmpty())
        inner += QStringLiteral("\n  AND pg.id = cast(%1 AS integer)").arg(query.bind(request.idDokter));
    if (!request.kdRuangan.isEmpty())
        inner += QStringLiteral("\n  AND ru.id = cast(%1 AS integer)").arg(query.bind(request.kdRuangan));
    else if (!shape.unnamedRoomCondition.isEmpty())
        inner += QStringLiteral("\n  AND ") + fill(shape.unnamedRoomCondition);
    // The non-BPJS marker binds the whole kNonBpjsGroups list as one integer array; any other
    // non-empty kpid filters on that single group.
    if (request.kpid == kNonBpjs)
        inner += QStringLiteral("\n  AND %1 = ANY(cast(%2 AS integer[]))")
                     .arg(shape.groupColumn, query.bind(kNonBpjsGroups));
    else if (!request.kpid.isEmpty())
        inner += QStringLiteral("\n  AND %1 = cast(%2 AS integer)").arg(shape.groupColumn, query.bind(request.kpid));
    // The doctor-type filter applies only when the shape's window has typeRule and the request
    // names a type.
    if (shape.window.typeRule && !request.tipeDokter.isEmpty())
        inner += QStringLiteral("\n  AND pg.objecttypepegawaifk = cast(%1 AS integer)").arg(query.bind(request.tipeDokter));
    inner += QStringLiteral("\nORDER BY ") + shape.timeColumn;

    // windowQuery binds its holiday and range bounds after the inner values, continuing the same
    // numbering.
    windowQuery(query, inner, windows, shape.groupOrder);
    return query;
}

void windowQuery(BoundQuery& query, const QString& inner, const Windows& windows, const QStringList& groupOrder) {
    QString label = dayNameCase(QStringLiteral("x.hari"));
    // When holidays are given, any row inside a holiday range is labelled kHolidayLabel instead of
    // its day name; the holiday bounds are bound before the window ranges.
    if (!windows.holidays.isEmpty())
        label = QStringLiteral("CASE WHEN %1 THEN '%2' ELSE %3 END")
                    .arg(disjunction(windows.holidays, query), kHolidayLabel, label);
    QStringList order = groupOrder;
    order << QStringLiteral("x.tglregistrasi");
    // The four values are substituted in one arg call, so a % sequence inside the inner SQL is not
    // replaced again. The outer order is groupOrder and then registration time, so the grouping
    // columns must be among the inner query's selected columns.
    query.sql = QStringLiteral("SELECT x.*, %1 AS harihari\nFROM (%2) x\nWHERE (%3)\nORDER BY %4")
                    .arg(label, inner, disjunction(windows.ranges, query), order.join(QStringLiteral(", ")));
}

// The lambda runs while the base class is built, before shape_ takes the moved shape, so reading
// shape.closesConnection there still sees the caller's value.
FfsWindow::FfsWindow(ReportShape shape) : ReportForm(report_window::DirectPrint::DefaultPrinter, [&shape] {
    report_window::WindowStyle style;
    style.caption = QStringLiteral("Halvenor");
    style.loadKey = kLoadKey;
    style.connectionAroundLoad = shape.closesConnection;
    return style;
}()), shape_(std::move(shape)) {}

void FfsWindow::printReport(Request request) {
    beginPrintProcedure();
    try {
        PrintedBy printedBy{request.printedBy, {}};
        // Without splitPrintedBy the whole text is the name and the selector stays empty, so a
        // UnitHead or Pathologist text would then refuse in selectorNumber.
        if (shape_.splitPrintedBy) printedBy = splitPrintedBy(request.printedBy);

        const Windows windows = buildWindows({request.tglAwal, request.tglAkhir, request.idDokter,
                                              request.tglLibur, request.tipeDokter},
                                             shape_.window);
        prepare(request);
        FeeKind fee{kMedicalFee, {}};
        // Only ByFeeKind shapes read idJasa; the others use the medical-fee component with an
        // empty fee title.
        if (shape_.component == Component::ByFeeKind) fee = feeKindOf(request.idJasa);

        auto& rpt = newReport(shape_.templateName);
        const BoundQuery query = reportQuery(shape_, request, windows, fee.component);
        // SqlText holds the final SQL for the command added below; the values travel separately in
        // query.values.
        service::db::SqlText = query.sql;

        // Lookups: the patient group where the report prints it, then the signatories.
        bool patientType = false;
        for (Text text : shape_.texts)
            patientType = patientType || text == Text::PatientType || text == Text::PatientTypeUpper;
        QString groupName;
        // The group name is read only when a patient type is printed and kpid names one group; an
        // id with no row refuses with kUnknownGroup.
        if (patientType && !request.kpid.isEmpty() && request.kpid != kNonBpjs) {
            service::db::OpenRs1(QString::fromUtf8(kGroupSql), {request.kpid});
            if (service::db::Rs1.Eof()) throw Refusal(kUnknownGroup);
            groupName = service::db::Rs1.Text(QStringLiteral("KelompokPasien"));
        }
        std::map<int, Signature> signatures;
        // Signatures are keyed by signatory number, so when two lookups share a number the later
        // result stays.
        for (const SignatoryLookup& lookup : shape_.signatories)
            signatures[lookup.signatory] = lookUpSignatory(lookup, request.personKa);

        rpt.Database().AddADOCommand(service::db::DbConnectionString(), {service::db::SqlText, query.values});

        const QDate today = QDate::currentDate();
        // Texts are set in the shape's order; report objects the shape does not list keep what the
        // template holds.
        for (Text text : shape_.texts) {
            switch (text) {
            case Text::PrintedBy:
                rpt.SetText(kTxtPrintedBy, printedBy.name);
                break;
            case Text::Version:
                rpt.SetText(kTxtVersion, report_window::versionText());
                break;
            case Text::Title:
                rpt.SetText(kTxtTitle, shape_.title);
                break;
            case Text::Period:
                rpt.SetText(kTxtPeriod, periodText(windows.first, windows.last));
                break;
            case Text::PatientType:
            case Text::PatientTypeUpper:
                rpt.SetText(kTxtPatientType, patientTypeText(request.kpid, groupName, text == Text::PatientTypeUpper));
                break;
            case Text::PlaceDate:
            case Text::PlaceDateLong:
                rpt.SetText(kTxtPlaceDate, placeDateText(today, text == Text::PlaceDateLong));
                break;
            case Text::Signatories:
                for (const SignatoryLookup& lookup : shape_.signatories) {
                    const Signature& signature = signatures[lookup.signatory];
                    rpt.SetText(signatoryName(lookup.signatory), signature.name);
                    rpt.SetText(signatoryNip(lookup.signatory), signature.nip);
                    // The title object is set only for lookups that ask for it.
                    if (lookup.title) rpt.SetText(signatoryTitle(lookup.signatory), signature.title);
                }
                break;
            case Text::UnitHead: {
                // A refusal here stops after the texts set so far and skips the field bindings and
                // the preview.
                const UnitHead head = unitHeadOf(selectorNumber(printedBy.selector));
                rpt.SetText(kTxtUnitHeadTitle, head.title);
                rpt.SetText(kTxtUnitHeadName, head.name);
                rpt.SetText(kTxtUnitHeadNip, head.nip);
                break;
            }
            case Text::FeeTitle:
                rpt.SetText(kTxtFeeTitle, fee.title);
                break;
            case Text::Pathologist: {
                const Signature pathologist = pathologistOf(selectorNumber(printedBy.selector));
                rpt.SetText(kTxtPathologistName, pathologist.name);
                rpt.SetText(kTxtPathologistNip, pathologist.nip);
                break;
            }
            case Text::Letterhead:
                rpt.SetText(kTxtHospitalName, report_window::hospitalFullName());
                rpt.SetText(kTxtHospitalAddress, report_window::hospitalAddressLine());
                break;
            }
        }
        for (const FieldBinding& binding : shape_.fields) {
            // An empty field name derives one from the column: total becomes fldtotal, reading
            // {ado.total}.
            const QString field = binding.field.isEmpty() ? QStringLiteral("fld") + binding.column : binding.field;
            rpt.SetUnboundFieldSource(field, QStringLiteral("{ado.%1}").arg(binding.column));
        }
    } catch (const Refusal& refusal) {
        stopCall(refusal.reason());
        return;
    }
    // Reached only without a refusal; this path always previews and never prints directly.
    showPreview(report());
}

} // namespace feeforservice
