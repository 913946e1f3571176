/*
 * Builds SQL text fragments with QString::arg; each takes table aliases or column SQL and returns
 * an expression that the label queries splice in, and none of them runs a query. pharmacyHeader
 * and joinFieldsPerLabel instead read the hospital profile and register a report format handler.
 */
#include "departments/labels/LabelColumns.h"

#include "departments/report_window/Letterhead.h"
#include "service/db/HospitalProfile.h"

namespace labels {

QString ageColumn(const QString& birthDate, const QString& registrationDate) {
    // age() takes the later date first, so registrationDate goes in as %1: born 1980-01-01 and
    // registered 2024-03-06 gives 44 years, 2 months, 5 days.
    const QString age = QStringLiteral("age((%1)::date, (%2)::date)").arg(registrationDate, birthDate);
    return QStringLiteral("'(' || date_part('year', %1) || 'Thn ' || date_part('month', %1) || ' Bln ' "
                          "|| date_part('day', %1) || ' Hr)'")
        .arg(age);
}

QString expiryColumn(const QString& expiry) {
    return QStringLiteral("COALESCE(to_char(%1, 'DD-MM-YYYY HH24:MI'), '')").arg(expiry);
}

QString mixtureQuantity(const QString& line, const QString& strength) {
    return QStringLiteral("(%1.qtydetailresep::numeric / NULLIF(%1.dosis, 0)::numeric * (%2))").arg(line, strength);
}

QString dosingTimeColumns(const QString& line, const QString& unsetNoonMorning, const QString& unsetEveningNight) {
    // Siang and pagi fall back to the second argument, and malam and sore to the third.
    return QStringLiteral("CASE WHEN %1.issiang THEN 'Siang' ELSE %2 END AS siang, "
                          "CASE WHEN %1.ispagi THEN 'Pagi' ELSE %2 END AS pagi, "
                          "CASE WHEN %1.ismalam THEN 'Malam' ELSE %3 END AS malam, "
                          "CASE WHEN %1.issore THEN 'Sore' ELSE %3 END AS sore")
        .arg(line, unsetNoonMorning, unsetEveningNight);
}

QString nameWithSex(const QString& patient, const QString& sex) {
    return QStringLiteral("%1.namapasien || COALESCE(' (' || %2.reportdisplay || ')', '')").arg(patient, sex);
}

QString quantityText(const QString& number) {
    return QStringLiteral("COALESCE(trim_scale(%1)::text, '')").arg(number);
}

QString withParts(QString sql, std::initializer_list<std::pair<const char*, QString>> parts) {
    // Replaces every occurrence, part by part in list order, so a name that is the start of
    // another name must come after it.
    for (const auto& [name, text] : parts) sql.replace(QLatin1String(name), text);
    return sql;
}

QString pharmacyHeader() {
    return QStringLiteral("INSTALASI FARMASI ") + service::db::HospitalProfile().ExternalName.toUpper();
}

void joinFieldsPerLabel(platform::report::Report& report, const QString& target, const QString& first,
                        const QString& separator1, const QString& second, const QString& separator2,
                        const QString& third) {
    // The [=] capture copies the field and separator texts, which must outlive this call because
    // the handler runs for each label at format time.
    report.OnFormat(QStringLiteral("Section10"), [=](platform::report::FormatContext& label) {
        const auto text = [&](const QString& field) { return report_window::textOrEmpty(label.fieldValue(field)); };
        label.SetText(target, text(first) + separator1 + text(second) + separator2 + text(third));
    });
}

} // namespace labels
