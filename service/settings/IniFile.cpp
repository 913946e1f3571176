#include "service/settings/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace service::settings {
namespace {

struct Lines {
    QStringList lines;
    QString newline = QStringLiteral("\n");
    bool byteOrderMark = false;
};

bool load(const QString& path, Lines& out) {
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        out.byteOrderMark = true;
        bytes.remove(0, 3);
    }
    if (bytes.contains("\r\n")) out.newline = QStringLiteral("\r\n");
    QString text = QString::fromUtf8(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.lines = text.split(QLatin1Char('\n'));
    if (!out.lines.isEmpty() && out.lines.last().isEmpty()) out.lines.removeLast(); // the final line break
    return true;
}

// The section name of a "[name]" line, or a null string for any other line.
QString sectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('['))) return {};
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    const QString name = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
    return name.isNull() ? QStringLiteral("") : name;
}

bool isComment(const QString& line) {
    return line.trimmed().startsWith(QLatin1Char(';'));
}

// Splits "key = value" into its trimmed parts; false for a line without "=".
bool keyValue(const QString& line, QString& key, QString& value) {
    if (isComment(line)) return false;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) return false;
    key = line.left(eq).trimmed();
    value = line.mid(eq + 1).trimmed();
    return true;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the first "[section]" line, or -1.
qsizetype findSection(const QStringList& lines, const QString& section) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = sectionName(lines[i]);
        if (!name.isNull() && sameName(name, section)) return i;
    }
    return -1;
}

bool breaksLines(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

} // namespace

QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& defaultText, int bufferSize) {
    const int visible = qMax(0, bufferSize - 1);
    Lines file;
    if (!load(path, file)) return defaultText.left(visible);
    const qsizetype start = findSection(file.lines, section);
    if (start < 0) return defaultText.left(visible);
    for (qsizetype i = start + 1; i < file.lines.size(); ++i) {
        if (!sectionName(file.lines[i]).isNull()) break;
        QString k, v;
        if (keyValue(file.lines[i], k, v) && sameName(k, key)) return v.left(visible);
    }
    return defaultText.left(visible);
}

bool writeProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value) {
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty()) return false;
    if (breaksLines(section) || breaksLines(key) || breaksLines(value)) return false;
    if (section.contains(QLatin1Char(']')) || key.contains(QLatin1Char('=')) ||
        key.trimmed().startsWith(QLatin1Char('[')) || key.trimmed().startsWith(QLatin1Char(';')))
        return false;

    Lines file;
    if (!load(path, file)) return false;
    QStringList& lines = file.lines;
    const qsizetype start = findSection(lines, section);
    if (start < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
        lines << QLatin1Char('[') + section + QLatin1Char(']') << key + QLatin1Char('=') + value;
    } else {
        qsizetype end = start + 1; // one past the section's last line
        qsizetype lastContent = start;
        bool replaced = false;
        for (; end < lines.size(); ++end) {
            if (!sectionName(lines[end]).isNull()) break;
            if (!lines[end].trimmed().isEmpty()) lastContent = end;
            QString k, v;
            if (!replaced && keyValue(lines[end], k, v) && sameName(k, key)) {
                // The file's own spelling of the key stays.
                lines[end] = k + QLatin1Char('=') + value;
                replaced = true;
            }
        }
        if (!replaced) lines.insert(lastContent + 1, key + QLatin1Char('=') + value);
    }

    QSaveFile out(path);
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes;
    if (file.byteOrderMark) bytes += "\xEF\xBB\xBF";
    for (const QString& line : lines)
        bytes += (line + file.newline).toUtf8();
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace service::settings
