// The services that the slots call on their owner: MIME types, full paths and
// file numbers.
#include "service/http/FileTable.h"
#include "service/http/Rozedaro.h"
#include <QDir>
#include <QStringList>

namespace service::http {

QString Rozedaro::ExtensionToMIME(const QString& Extension) {
    struct Entry {
        const char* extension;
        const char* mime;
    };
    static const Entry table[] = {
        {"CSS", "text/css"},
        {"GIF", "image/gif"},
        {"HTM", "text/html"},
        {"HTML", "text/html"},
        {"ICO", "image/vnd.microsoft.icon"},
        {"JPG", "image/jpeg"},
        {"JPEG", "image/jpeg"},
        {"JS", "application/javascript"},
        {"JSE", "application/javascript"},
        {"PNG", "image/png"},
        {"RTF", "application/rtf"},
        {"TIF", "image/tiff"},
        {"TIFF", "image/tiff"},
        {"TXT", "text/plain"},
        {"VBS", "application/vbscript"},
        {"VBE", "application/vbscript"},
        {"XML", "text/xml"},
        {"XSD", "text/xml"},
        {"ZIP", "application/zip"},
    };
    for (const Entry& e : table)
        if (Extension.compare(QLatin1String(e.extension), Qt::CaseInsensitive) == 0)
            return QLatin1String(e.mime);
    return QStringLiteral("application/octet-stream");
}

// Both "\" and "/" separate folders, as the request targets use "\"; "." and
// ".." are resolved without touching the disk, and ".." never climbs above the
// root. A trailing separator is kept. The result uses the platform's "/".
QString Rozedaro::ResolvePath(const QString& RelativePath) {
    if (RelativePath.isEmpty() || RelativePath.contains(QChar(0))) return {};
    QString path = RelativePath;
    path.replace(u'\\', u'/');
    if (!path.startsWith(u'/')) path = QDir::currentPath() + u'/' + path;
    const bool trailing = path.endsWith(u'/');
    QStringList kept;
    for (const QString& segment : path.split(u'/', Qt::SkipEmptyParts)) {
        if (segment == QLatin1String(".")) continue;
        if (segment == QLatin1String("..")) {
            if (!kept.isEmpty()) kept.removeLast();
            continue;
        }
        kept.append(segment);
    }
    QString full = u'/' + kept.join(u'/');
    if (trailing && !kept.isEmpty()) full += u'/';
    return full;
}

qint16 Rozedaro::GetFreeFile() {
    return FileTable::Instance().FreeNumber();
}

} // namespace service::http
