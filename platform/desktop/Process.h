#pragma once
// Starting outside programs. Always a program and a list of arguments, never a
// shell command line, so no file name or request value can become a command.
#include <QString>
#include <QStringList>

namespace platform::desktop {

// Starts `program` detached (the service neither waits for it nor sees its
// outcome). Returns false, and logs why, when it could not be started.
bool startDetached(const QString& program, const QStringList& arguments = {},
                   const QString& workingDirectory = {});

} // namespace platform::desktop
