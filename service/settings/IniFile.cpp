#include "service/settings/IniFile.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringList>

#include <sys/stat.h>
#include <time.h>

namespace service::settings {
namespace {

struct Lines {
    QStringList lines;
    QString newline = QStringLiteral("\n");
    bool byteOrderMark = false;
};

// What identifies one state of a file: any write, rename or replacement
// changes one of these.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    bool operator==(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

bool stampOf(const QString& path, FileStamp& stamp) {
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    stamp = FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    return true;
}

bool loadFromDisk(const QString& path, Lines& out);

constexpr time_t kSettledSeconds = 2;

// Every request reads several values of the same few files: the lines of a
// file are kept while its stamp stays the same, so an edit is seen at once.
bool load(const QString& path, Lines& out) {
    struct Kept {
        FileStamp stamp;
        Lines lines;
    };
    thread_local QHash<QString, Kept> kept;
    FileStamp before;
    if (!stampOf(path, before)) {
        kept.remove(path);
        return loadFromDisk(path, out);
    }
    if (const auto found = kept.constFind(path); found != kept.cend() && found->stamp == before) {
        out = found->lines;
        return true;
    }
    if (!loadFromDisk(path, out)) return false;
    // File times move in steps of a clock tick, so two writes of the same
    // size close together can leave the same stamp: a file changed in the last
    // seconds is read again next time, as is one written to while it was read.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    FileStamp after;
    if (stampOf(path, after) && after == before && now.tv_sec - before.modified.tv_sec > kSettledSeconds)
        kept.insert(path, Kept{before, out});
    else
        kept.remove(path);
    return true;
}

bool loadFromDisk(const QString& path, Lines& out) {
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
