#pragma once
// A loaded template: the page, the sections in band order and the objects in them, in
// millimetres relative to the section's top-left corner (the page's left margin). Containers
// and includes of the file are already expanded into plain objects here.
#include "platform/document/RenderedDocument.h"

#include <QList>
#include <QMarginsF>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform::report {

enum class SectionKind {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Details,
    GroupFooter,
    ReportFooter,
    PageFooter
};

enum class ObjectKind { Text, Field, Special, Line, Box, Picture, Barcode, Subreport };

enum class SpecialKind { PageNumber, PageCount, PageNofM, PrintDate, PrintTime, PrintDateTime, RecordNumber };

enum class Symbology { Code39, Code128 };

struct TemplateDef;

struct ObjectDef {
    ObjectKind kind = ObjectKind::Text;
    QString name; // empty for anonymous objects (labels of rows, rules)
    QRectF rect;  // mm, relative to the section; for a line, its bounding box
    QLineF line;  // Line only
    document::FontSpec font;
    int align = 0x0001 | 0x0020;
    bool wrap = false;
    bool canGrow = false;
    bool visible = true;
    QString text;   // Text: its text; Barcode: static data
    QString source; // Field / Barcode / Picture: formula ("{ado.col}", "{@sum}") or empty
    QString format; // Field / Special: format pattern
    SpecialKind special = SpecialKind::PageNumber;
    double penWidth = 0.2;
    bool filled = false;
    QColor color = Qt::black;
    QString file; // Picture: resource or file path
    bool keepAspect = true;
    Symbology symbology = Symbology::Code128;
    bool showText = false;
    std::shared_ptr<TemplateDef> subreport; // Subreport
    int line_no = 0;                        // line in the template file, for messages
};

struct SectionDef {
    QString name;
    SectionKind kind = SectionKind::Details;
    QString group;     // GroupHeader / GroupFooter: the group it belongs to
    double height = 0; // mm
    bool suppress = false;
    bool canGrow = true; // grows with objects that grow; false clips them to the height
    bool newPageBefore = false;
    bool newPageAfter = false;
    QList<ObjectDef> objects;
};

struct GroupDef {
    QString name;
    QString column; // rows with equal values of this column form one group
};

enum class SummaryKind { Sum, Count };

struct SummaryDef {
    QString name;
    SummaryKind kind = SummaryKind::Sum;
    QString column; // Sum: the column summed (or empty when `field` is used)
    QString field;  // Sum: a field object whose value is summed
    QString reset;  // a group name, or empty for the whole report
    // Sum of a column: (column - less) * times, each empty when not given (a null
    // counts 0 in `less`, 1 in `times`).
    QString less;
    QString times;
    // Only the rows whose column `where` holds one of `in` (compared as text).
    QString where;
    QStringList in;
    // Count: with a column, the rows where it is not null; distinct: its different
    // non-null values.
    QString countColumn;
    bool distinct = false;
};

struct TemplateDef {
    QString name;
    QString path;              // where it was loaded from, for messages
    QSizeF pageSize{210, 297}; // mm, portrait
    bool landscape = false;
    QMarginsF margins{10, 10, 10, 10}; // left, top, right, bottom
    document::FontSpec font;
    QList<GroupDef> groups; // outermost first
    QList<SummaryDef> summaries;
    QList<SectionDef> sections; // band order

    double bodyWidth() const; // printable width in mm (orientation applied)
    QSizeF orientedPageSize() const;
    const SectionDef* section(const QString& name) const;
    // The object with this name and the section that holds it; nullptr when absent.
    const ObjectDef* object(const QString& name, const SectionDef** in = nullptr) const;
};

} // namespace platform::report
