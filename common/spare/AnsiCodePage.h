#pragma once
// The workstation's ANSI code page (Windows-1252, the Western code page the
// hospital's workstations run): one byte per character.
#include <QByteArray>
#include <QString>

namespace common::spare {

// A character the code page cannot hold becomes "?", as the platform's
// conversion writes it.
QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);

} // namespace common::spare
