#pragma once
// The process-wide table of numbered file handles through which the server
// opens its files: numbers 1 to 511, the lowest free one handed out first.
#include <QFile>
#include <QString>
#include <array>
#include <memory>

namespace service::http {

class FileTable {
public:
    static constexpr int kLowest = 1;
    static constexpr int kHighest = 511;

    static FileTable& Instance();

    // The lowest free number from 1 to 255, else from 256 to 511; raises
    // "Too many files" when every number is taken.
    qint16 FreeNumber() const;
    // Opens the file for reading under a free number; false when it can't be opened.
    bool OpenForReading(qint16 number, const QString& path);
    QFile* File(qint16 number) const;
    void Close(qint16 number);
    int OpenCount() const;

private:
    FileTable() = default;
    std::array<std::unique_ptr<QFile>, kHighest + 1> files_;
};

} // namespace service::http
