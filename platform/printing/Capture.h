#pragma once
// The capture folder: when it is set, every document the service prints or
// previews is also kept as a PDF and a JSON record, for checking what went
// out without a printer at hand.
#include "platform/document/RenderedDocument.h"

#include <QJsonArray>
#include <QString>

namespace platform::printing {

void setCaptureDir(const QString& dir); // empty = off (default)
QString captureDir();
// Writes <dir>/<yyyyMMdd-HHmmss-zzz>-<n>-<templateName>.pdf and .json when capturing is on.
// The PDF file holds `pdf` byte for byte (the bytes the printer gets), or the
// document's PDF when `pdf` is empty. A failure to write is logged and never stops the print.
void captureDocument(const document::RenderedDocument& doc, const QString& window,
                     const QString& templateName, const QString& printerOrPreview, const QJsonArray& rows,
                     const QByteArray& pdf = {});

} // namespace platform::printing
