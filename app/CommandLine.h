#pragma once
// The service's command line (the Linux stand-ins for the Windows folders).
#include <QString>
#include <QStringList>
#include <optional>

namespace app {

struct CommandLine {
    QString appDir;    // --app-dir: application Setting.ini, VDir, decimalFormat.bat
    QString driveRoot; // --drive-root: drive-root Setting.ini and log.txt
    std::optional<qint32> port;
    bool unattended = false;
    QString captureDir; // --capture-dir
    bool help = false;
    QString error; // set when the line cannot be used
    QString helpText;
};

CommandLine parseCommandLine(const QStringList& arguments);

} // namespace app
