#pragma once
// Reads template files (docs/templates.md describes the format) into a TemplateDef. Every
// unknown element or attribute, bad value or duplicate name raises common::ComError with
// the template's name and the line.
#include "platform/report/TemplateModel.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace platform::report {

// ":/templates/<name>.xml". Compiled-in templates cannot change while the
// process runs: each is read once and the same definition handed out again.
std::shared_ptr<const TemplateDef> loadTemplate(const QString& name);
// A file; the template is named after the file's base name. Blocks are looked up in
// "<file's folder>/blocks/" first, then in the compiled-in ":/templates/blocks/".
std::shared_ptr<TemplateDef> loadTemplateFile(const QString& path);
// The text of a template.
std::shared_ptr<TemplateDef> parseTemplate(const QByteArray& xml, const QString& name, const QString& path,
                                           const QString& blockDir = {});

// Raises the engine's error for a template: "<template>: <message>".
[[noreturn]] void templateError(const QString& templateName, const QString& message);

} // namespace platform::report
