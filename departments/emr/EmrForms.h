#pragma once
// What the filled EMR windows share between the frame's start and output
// steps: the patient identity query, the letterheads, the header fields and
// the one procedure most of them are (instance, identity, letterhead, items).
// Each window's own file holds its template, keys, form ids, rule and texts.
#include "departments/emr_store/EmrLetterhead.h"
#include "departments/emr_store/EmrStore.h"
#include "departments/emr_store/EmrWindow.h"
#include "departments/emr_store/ItemFill.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace emr {

// The identity query of a patient: nocm, namapasien, tgllahir, jk and the
// address columns of the patient's one address row (left joined: a patient
// without an address still prints), for the enabled patient of $1.
struct PatientQuery {
    QString birthPattern = QStringLiteral("DD - MM - YYYY"); // PostgreSQL to_char pattern
    bool oneRow = false;
};
QString patientSql(const PatientQuery& query = {});

// The five-line letterhead (departments/emr_store/EmrLetterhead.h): fillLetterhead(report).
// The six-line letterhead of the letters: government, hospital, address with
// postcode, phone and fax, e-mail and website, and the city before the date
// (txtKota) followed by `citySuffix`.
void fillLetterLetterhead(platform::report::Report& report, const QString& citySuffix = QStringLiteral(", "));

// Binds the header fields "fld" + column (fldNocm, fldNamapasien, ...) to
// "{Ado.column}", each name followed by `suffix` (a second header: "2").
void bindHeader(platform::report::Report& report, const QStringList& columns, const QString& suffix = {});
inline const QStringList kHeaderColumns = {QStringLiteral("nocm"), QStringLiteral("namapasien"),
                                           QStringLiteral("jk"), QStringLiteral("tgllahir")};

enum class Letterhead { None, Five };

// One filled form: template, form ids, rule, letterhead and header.
struct FilledForm {
    QString templateName;
    ItemQuery items;
    FillRule rule = {};
    Letterhead letterhead = Letterhead::Five;
    QStringList header = kHeaderColumns;
    PatientQuery patient = {};
};

// The window base of the filled forms, with the procedure most of them are.
class FilledWindow : public EmrWindow {
    Q_OBJECT
public:
    // The items the last print left out (no object in the template).
    const std::vector<SkippedItem>& skippedItems() const { return skipped_; }

protected:
    using EmrWindow::EmrWindow;

    // The start step, then: an instance key that names no instance of the
    // patient prints nothing ("Data tidak ditemukan"); else the identity as
    // the template's data source, the letterhead, the header fields, the items
    // by the form's rule, `more` (the window's own writes), the output step.
    void printForm(const FilledForm& form, const QString& nocm, const QString& emr, const QString& view,
                   const std::function<void(platform::report::Report&)>& more = {});
    // The item query into Rs1 and the fill by `rule`.
    void fillFrom(platform::report::Report& report, const ItemQuery& items, const FillRule& rule,
                  const QString& nocm, const QString& emr);

    std::vector<SkippedItem> skipped_;
};

} // namespace emr
