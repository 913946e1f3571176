/*
 * A single lazily created table holds one QFile per number in a 512-slot array. FreeNumber finds a
 * slot, OpenForReading fills it, and File and Close look it up. Numbers out of range give null or
 * are ignored.
 */
#include "service/http/FileTable.h"
#include "common/error/ComError.h"

namespace service::http {

namespace {
constexpr long kTooManyFiles = 67;
}

FileTable& FileTable::Instance() {
    static FileTable table;
    return table;
}

// Reserves nothing: two calls without an open in between return the same number.
qint16 FileTable::FreeNumber() const {
    // The two ranges are searched in turn, which amounts to the lowest free number.
    for (int n = kLowest; n <= kHighest; ++n)
        if (!files_[n]) return qint16(n);
    throw common::ComError(kTooManyFiles, QStringLiteral("Too many files"), QStringLiteral("Rozedaro"));
}

bool FileTable::OpenForReading(qint16 number, const QString& path) {
    // A taken number is refused, not reopened, so the caller must close it first.
    if (number < kLowest || number > kHighest || files_[number]) return false;
    auto file = std::make_unique<QFile>(path);
    // On failure the QFile is destroyed and the slot stays empty.
    if (!file->open(QIODevice::ReadOnly)) return false;
    files_[number] = std::move(file);
    return true;
}

QFile* FileTable::File(qint16 number) const {
    if (number < kLowest || number > kHighest) return nullptr;
    return files_[number].get();
}

void FileTable::Close(qint16 number) {
    if (number >= kLowest && number <= kHighest) files_[number].reset();
}

int FileTable::OpenCount() const {
    int count = 0;
    // Slot 0 is never filled, so it never counts.
    for (const auto& f : files_)
        if (f) ++count;
    return count;
}

} // namespace service::http
