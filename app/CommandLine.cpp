/*
 * Turns the program's argument list into a CommandLine value: the options are declared on a
 * QCommandLineParser, the list is parsed, and either the results or the first problem found are
 * copied into the struct. Nothing is printed and the program is not ended here; that is left to
 * the caller. helpText is filled before parsing so that an error can be shown together with the
 * usage.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>

namespace app {

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The hospital print service (HTTP on port 1237)."));
    // Declared as an ordinary option, not through addHelpOption, so parsing only records it in
    // help and the caller prints the text.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows these options."));
    const QCommandLineOption appDir(
        QStringLiteral("app-dir"),
        QStringLiteral(
            "The application folder: Setting.ini, VDir, decimalFormat.bat (default: the binary's folder)."),
        QStringLiteral("DIR"));
    const QCommandLineOption driveRoot(
        QStringLiteral("drive-root"),
        QStringLiteral(
            "The drive root: the printer Setting.ini and log.txt (default: the mount point of the file "
            "system holding the application folder)."),
        QStringLiteral("DIR"));
    const QCommandLineOption port(
        QStringLiteral("port"), QStringLiteral("The port to listen on (default 1237)."), QStringLiteral("N"));
    const QCommandLineOption unattended(
        QStringLiteral("unattended"),
        QStringLiteral(
            "Message boxes are written to stderr and answered at once (also so on the offscreen platform)."));
    const QCommandLineOption captureDir(
        QStringLiteral("capture-dir"),
        QStringLiteral("Also keep every printed or previewed document here as PDF."), QStringLiteral("DIR"));
    parser.addOptions({help, appDir, driveRoot, port, unattended, captureDir});

    CommandLine line;
    line.helpText = parser.helpText();
    // An unknown option or an option without its value fails here. The struct then carries only
    // helpText and error, and every other field keeps its default.
    if (!parser.parse(arguments)) {
        line.error = parser.errorText();
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.error = QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first());
        return line;
    }
    line.help = parser.isSet(help);
    line.appDir = parser.value(appDir);
    line.driveRoot = parser.value(driveRoot);
    line.unattended = parser.isSet(unattended);
    line.captureDir = parser.value(captureDir);
    // Without --port, port stays empty and no number is passed on. "80x" or "70000" is refused,
    // and "0" is accepted.
    if (parser.isSet(port)) {
        bool ok = false;
        const int n = parser.value(port).toInt(&ok);
        if (!ok || n < 0 || n > 65535) {
            line.error =
                QStringLiteral("--port needs a number from 0 to 65535, not \"%1\"").arg(parser.value(port));
            return line;
        }
        line.port = n;
    }
    return line;
}

} // namespace app
