#pragma once
// What the walk-in, online and kiosk queue tickets share: the queue number as
// it is printed, the count of today's entries of a letter still waiting, and
// the clock the tickets read "today" and their printing time from.
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

namespace queueletters {

// The letter, "-", and the number with "00" before a one-digit and "0"
// before a two-digit number, A-1234; a null number gives
// the letter and "-" alone.
QString queueNumberText(const QVariant& jenis, const QVariant& noantrian);

// The count of entries of letter `jenis` not called yet (statuspanggil "0")
// dated within the day of `now`, the whole day up to the next midnight, the
// given entry included while it is uncalled and dated today.
// The printed tickets read it through Rs1, the kiosk ticket through Rs2
// (whose opener reopens a closed connection first); a failing query raises
// to the caller.
enum class CountThrough { Rs1, Rs2 };
int waitingCount(const QString& jenis, const QDateTime& now, CountThrough through);

// The service's clock as the tickets read it; a test may set another (an
// empty function restores the real one).
QDateTime ticketClock();
void setTicketClock(std::function<QDateTime()> clock);

} // namespace queueletters
