/*
 * Starts a program detached with its own argument list and an optional working directory, its
 * standard input on the null device, and logs Qt's error text when starting fails.
 */
#include "platform/desktop/Process.h"

#include <QProcess>
#include <QtDebug>

namespace platform::desktop {

bool startDetached(const QString& program, const QStringList& arguments, const QString& workingDirectory) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workingDirectory.isEmpty()) process.setWorkingDirectory(workingDirectory);
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        qWarning().noquote() << "cannot start" << program << ":" << process.errorString();
        return false;
    }
    return true;
}

} // namespace platform::desktop
