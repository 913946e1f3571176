#pragma once
// The report runtime the print procedures fill: a template (":/templates/<name>.xml"),
// the rows of its command, the texts the procedure sets, section handlers, and the
// printer it goes to. One Report per template instance; a window may hold several.
//
//   platform::report::Report report("crKuitansiPasien");
//   report.Database().AddADOCommand(DbConnectionString, {sql, {noreg}});
//   report.SetUnboundFieldSource("fldNoreg", "{ado.noregistrasi}");
//   report.SetText("txtNamaRs", profile.FullName);
//   report.SelectPrinter("winspool", printerName, "Ne00:");
//   report.PrintOut(false);
//
// Strict by default: a template with an unknown element or attribute, a field bound to a
// column the command does not return, or a name the template lacks raises common::ComError
// naming the template and the object.
#include "common/error/ComError.h"
#include "common/sql/ConnectionString.h"
#include "platform/document/RenderedDocument.h"

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;

namespace platform::report {

// Error number of every report-engine error (the description names template and object).
constexpr long kReportError = 20500;

// Rows of a command: column names in the order the query returns them, and values
// (a database null is a null QVariant).
struct RowSet {
    QStringList columns;
    QList<QVariantList> rows;

    // Index of a column, names compared without case; the first of two equal names wins.
    // -1 when the command has no such column.
    int indexOf(const QString& column) const;
    int size() const { return int(rows.size()); }
    // Value of a column in a row; a null QVariant for an unknown column or row.
    QVariant value(int row, const QString& column) const;
};

// An SQL text for PostgreSQL with its bound values, positional ("$1" or "?"). Values enter
// the query only as bound parameters; a QStringList value is bound as a text array
// (for "= ANY($1)").
struct Command {
    QString sql;
    QVariantList values;
};

// The five values of the connection text
// "DRIVER={PostgreSQL Unicode};SERVER=h;port=p;DATABASE=d;UID=u;PWD=pw".
using ConnectionValues = common::sql::ConnectionValues;
// Key words are compared without case; the password is everything after "PWD=" (it is
// last and may hold ";"). Raises common::ComError when SERVER or DATABASE is missing.
ConnectionValues parseConnectionString(const QString& connectionString);

// The data source of a report (its "Database": the commands it runs on a connection of its own).
class ReportDatabase {
public:
    // Opens a connection of its own from the connection text (a unique QPSQL connection
    // name), runs the command, keeps the rows and closes the connection again, so the
    // report still renders after the shared connection was closed. Raises common::ComError
    // (the database's message) when the connection or the query fails.
    void AddADOCommand(const QString& connectionString, const Command& command);
    // Rows given directly (render-template, unit tests); replaces any earlier source.
    void SetRows(RowSet rows);
    bool hasSource() const { return hasSource_; }
    const RowSet& rows() const { return rows_; }

private:
    friend class Report;
    RowSet rows_;
    bool hasSource_ = false;
    QString owner_; // template name, for messages
};

// How a binding treats a column the command does not return.
enum class Binding {
    Strict,    // raises common::ComError naming the template, the field and the column
    Tolerated, // the field shows an empty text (only where a document says so)
};

// What a section handler sees while a section is formatted: the current row, the values
// of the template's fields for that row (bound fields, constants, sums and counts so far),
// and the objects it may write or hide.
class FormatContext {
public:
    virtual ~FormatContext() = default;
    virtual QString sectionName() const = 0;
    // Index of the current row in the rows of the command, -1 when there is none
    // (a page header before the first row, a template without data).
    virtual int rowIndex() const = 0;
    // Column of the current row (names without case); raises common::ComError for a
    // column the command does not return. Null for no current row.
    virtual QVariant column(const QString& name) const = 0;
    // The value a field object or a declared sum/count/formula shows for the current row
    // (raw, before its format); raises common::ComError for a name the template lacks.
    virtual QVariant fieldValue(const QString& name) const = 0;
    // Sets a text object's text, from this section instance on (as Report::SetText).
    virtual void SetText(const QString& objectName, const QString& text) = 0;
    // Hides or shows an object, from this section instance on.
    virtual void SetObjectVisible(const QString& objectName, bool visible) = 0;
    // Suppresses (false) or keeps (true) this one instance of the section.
    virtual void SetSectionVisible(bool visible) = 0;
};
using FormatHandler = std::function<void(FormatContext&)>;

class Report {
public:
    // Loads the compiled-in template ":/templates/<templateName>.xml".
    explicit Report(const QString& templateName);
    // Loads a template from a file (render-template, tests); the name is the file's base name.
    static std::unique_ptr<Report> fromFile(const QString& path);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    QString templateName() const;

    // --- data -----------------------------------------------------------------------
    ReportDatabase& Database();
    // Binds a field object to a formula: "{ado.col}" / "{Ado.col}", or
    // "if isnull({ado.col}) then "<text>" else {ado.col}" (blanks free, a number allowed
    // in place of the text). The field then shows that column row by row.
    void SetUnboundFieldSource(const QString& fieldName, const QString& formula,
                               Binding binding = Binding::Strict);
    // Gives a field object a constant value (shown through the field's format).
    void SetFieldValue(const QString& fieldName, const QVariant& value);
    // Prints the rows n times over (copies of a document in one job); 1 by default.
    void SetRowCopies(int copies);

    // --- texts and visibility -------------------------------------------------------
    // Sets the text of a text object (a barcode object takes its data the same way).
    void SetText(const QString& objectName, const QString& text);
    // The same, for an object that must stand in the named section.
    void SetText(const QString& sectionName, const QString& objectName, const QString& text);
    // The text a text object holds now (its template text until SetText).
    QString text(const QString& objectName) const;
    void SetSectionVisible(const QString& sectionName, bool visible);
    // Any named object: text, field, line, box, picture, barcode or subreport.
    void SetObjectVisible(const QString& objectName, bool visible);
    // Sets a picture object's image (from bytes in any format Qt reads, or an image).
    void SetPicture(const QString& objectName, const QByteArray& imageBytes);
    bool hasObject(const QString& objectName) const;
    // Whether the named section holds an object of that name.
    bool hasObject(const QString& sectionName, const QString& objectName) const;
    bool hasSection(const QString& sectionName) const;

    // Registers the handler of a section's format event (one per section; the last wins).
    void OnFormat(const QString& sectionName, FormatHandler handler);

    // A subreport object of this template: a report of its own with its own command,
    // laid out where the object stands. Hide it with SetObjectVisible(name, false).
    Report& Subreport(const QString& subreportName);

    // --- output ---------------------------------------------------------------------
    // Lays the report out: pages of placed items.
    document::RenderedDocument render();
    // "winspool" and "Ne00:" are accepted and not used; the printer name is kept as given.
    void SelectPrinter(const QString& driver, const QString& printerName, const QString& port);
    QString printerName() const;
    // Lays out and sends one job through platform::printing (all pages, one copy). Prompting
    // never shows a dialog here. Raises common::ComError when the job cannot be sent.
    void PrintOut(bool prompt = false);
    // The printer-setup dialog (page and printer); what the user chooses applies to the
    // next render and PrintOut. Returns whether the user accepted.
    bool PrinterSetup(QWidget* owner);
    // Page layout: the template's unless PrinterSetup changed it.
    QPageLayout pageLayout() const;

    // Name of the report window that owns the report (for the capture of each output);
    // the window's class name, e.g. "frmCRCetakKuitansiPasienV2".
    void SetOwnerWindow(const QString& windowName);
    QString ownerWindow() const;
    // Keeps a laid-out preview in the capture folder (the viewer calls it on every view).
    void capturePreview(const document::RenderedDocument& doc) const;

    struct Impl;

private:
    explicit Report(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
    friend class ReportLayout;
};

} // namespace platform::report
