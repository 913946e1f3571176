#pragma once
// The two printer-choice rules of the service, kept apart from any backend so
// both backends and the drawing printer apply them the same way.
#include <QString>
#include <QStringList>

namespace platform::printing {

// The first installed printer whose device name equals `name` exactly (case
// counts); an empty text when none does.
QString findInstalledPrinter(const QStringList& installed, const QString& name);

// Where a document job for `requested` goes: the printer itself when it is
// installed, else the default printer (the substitution is logged). Raises
// common::ComError when there is no printer to send to.
QString resolveDocumentPrinter(const QStringList& installed, const QString& defaultPrinter,
                               const QString& requested);

// A raw job goes only to the named queue: raises common::ComError when it is
// not installed, so a label is never silently lost or sent elsewhere.
void requireRawQueue(const QStringList& installed, const QString& requested);

// A document job prints at least one copy: raises common::ComError otherwise.
void requireCopies(int copies);

} // namespace platform::printing
