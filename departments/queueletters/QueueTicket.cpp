/*
 * Formats queue numbers, counts today's waiting registrations of one kind, and gives the clock
 * tickets use. setTicketClock can replace that clock; the replacement is held in one
 * function-local static that every caller shares.
 */
#include "departments/queueletters/QueueTicket.h"

#include "service/db/Koneksi.h"

namespace queueletters {

namespace {

// Made on first use. An empty function means no override is set.
std::function<QDateTime()>& clockOverride() {
    static std::function<QDateTime()> clock;
    return clock;
}

// The whole day: from its midnight to the next one, excluded, so an entry of
// 23:59:30 counts as today's.
const QString kWaitingSql = QStringLiteral(R"sql(
SELECT count(noantrian) AS "jmlAntri"
FROM antrianpasienregistrasi_t
WHERE jenis = $1 AND statuspanggil = '0'
  AND tanggalreservasi >= $2::timestamp AND tanggalreservasi < $3::timestamp
)sql");

} // namespace

QString queueNumberText(const QVariant& jenis, const QVariant& noantrian) {
    // Pads to three digits: jenis "A" with 7 gives "A-007", with 12 gives "A-012"; 123 and longer
    // stay as they are.
    QString number = noantrian.isNull() ? QString() : noantrian.toString();
    if (number.size() == 1)
        number.prepend(QStringLiteral("00"));
    else if (number.size() == 2)
        number.prepend(QLatin1Char('0'));
    return (jenis.isNull() ? QString() : jenis.toString()) + QLatin1Char('-') + number;
}

int waitingCount(const QString& jenis, const QDateTime& now, CountThrough through) {
    const QDate today = now.date();
    const QString format = QStringLiteral("yyyy-MM-dd 00:00:00");
    // Both bounds come from the date of `now`, as midnight texts of that day and the next.
    const QVariantList params = {jenis, today.toString(format), today.addDays(1).toString(format)};
    if (through == CountThrough::Rs2) {
        service::db::OpenRs2(kWaitingSql, params);
        // When no row comes back, the count is 0.
        return service::db::Rs2.Eof() ? 0 : service::db::Rs2.Fields(0).toInt();
    }
    service::db::OpenRs1(kWaitingSql, params);
    return service::db::Rs1.Eof() ? 0 : service::db::Rs1.Fields(0).toInt();
}

QDateTime ticketClock() {
    // When no override is set, the system's current local time is used.
    return clockOverride() ? clockOverride()() : QDateTime::currentDateTime();
}

void setTicketClock(std::function<QDateTime()> clock) {
    clockOverride() = std::move(clock);
}

} // namespace queueletters
