#pragma once
// The state of a Report between the print procedure's calls and the layout.
#include "platform/report/Formula.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateModel.h"

#include <QDateTime>
#include <QHash>
#include <QImage>

#include <map>
#include <optional>

namespace platform::report {

struct FieldBinding {
    std::optional<Formula> formula;
    bool hasConstant = false;
    QVariant constant;
    Binding mode = Binding::Strict;
    QString source; // as written, for messages
};

struct Report::Impl {
    std::shared_ptr<const TemplateDef> def;
    ReportDatabase db;
    QHash<QString, FieldBinding> bindings; // set at run time; override the template's sources
    QHash<QString, QString> texts;
    QHash<QString, bool> sectionVisible;
    QHash<QString, bool> objectVisible;
    QHash<QString, QImage> pictures;
    QHash<QString, FormatHandler> handlers;
    std::map<QString, std::unique_ptr<Report>> subreports;
    int rowCopies = 1;
    QString printerName;
    QString ownerWindow;
    std::optional<QPageLayout> pageLayout;
    QDateTime printTime; // invalid: the time of each render

    [[noreturn]] void fail(const QString& message) const;
    // The object, or an error naming the template and the object.
    const ObjectDef& object(const QString& name) const;
    // The binding of a field: the run-time one, else the template's source; nullopt when unbound.
    std::optional<FieldBinding> bindingOf(const ObjectDef& o) const;
};

} // namespace platform::report
