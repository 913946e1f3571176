#pragma once
// The short reasons a router answers in "Message" when a print call was not
// made or delivered nothing. The frame's own reasons are in
// departments/report_window/CallOutcome.h.
#include <QString>

namespace departments::router {

// A value the call needs is not in the query.
inline const QString kMissingValue = QStringLiteral("Parameter tidak lengkap");
// The copy count lies outside -32768..32767.
inline const QString kBadCopyCount = QStringLiteral("Jumlah cetak tidak valid");
// The document's window is not in this build yet.
inline const QString kNotAvailable = QStringLiteral("Dokumen belum tersedia");
// A print call raised an error: the prefix of its description.
inline const QString kFailedPrefix = QStringLiteral("Gagal mencetak: ");

} // namespace departments::router
