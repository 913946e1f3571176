/*
 * Builds queue tickets for the registration desk and prints them copy by copy on the drawing
 * printer. Each ticket is a list of lines, and each line carries a font size, a bold flag and a
 * text. The two route handlers pass the query text to Dispatch, each with a table of one action.
 * Each print method passes printTicket three things: a query, whether that query reads a room
 * name, and a layout function. printTicket reads the entry and its waiting count once through Rs1
 * and selects the printer stored under "CetakAntrian". For each copy it asks the layout for fresh
 * lines and closes the job. Outcomes are reported through report_window's mark calls.
 */
#include "departments/queueletters/frmCetakAntrian.h"

#include "departments/queueletters/QueueTicket.h"
#include "departments/report_window/CallOutcome.h"
#include "departments/router/Dispatch.h"
#include "platform/printing/Printer.h"
#include "service/db/HospitalProfile.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"

#include <QDebug>
#include <QList>

#include <functional>

using namespace departments::router;
using service::db::Rs1;

namespace {

// The window name passed to every mark call in this file.
const QString kWindow = QStringLiteral("frmCetakAntrian");
// Serves as the settings key of the ticket printer and as the name given to each print job when it
// is closed.
const QString kPrintKey = QStringLiteral("CetakAntrian");

// The room is left-joined: an entry without one still has its ticket, with
// an empty room name.
const QString kWalkInSql = QStringLiteral(R"sql(
SELECT apr.*, COALESCE(ru.namaruangan, '') AS namaruangan
FROM antrianpasienregistrasi_t apr
LEFT JOIN ruangan_m ru ON ru.id = apr.objectruanganfk
WHERE apr.norec = $1
)sql");

// Reads no room, because the online layout prints none.
const QString kOnlineSql = QStringLiteral(R"sql(
SELECT * FROM antrianpasienregistrasi_t WHERE norec = $1
)sql");

const QString kRule = QStringLiteral("___________________________________");
// Spaces placed before the queue number on its size-30 bold line.
const QString kNumberIndent = QStringLiteral("       ");
const QString kWait = QStringLiteral(" Silahkan menunggu nomor Anda dipanggil");

// One printed line: before the text is printed, the printer's font size and bold flag are set from
// these values.
struct TicketLine {
    double size;
    bool bold;
    QString text;
};

// The values read once per call and shared by every copy; a room is filled only for the walk-in
// ticket.
struct Entry {
    QString number;
    QString jenis;
    QString room;
    int waiting = 0;
};

// Produces "Tanggal :" followed directly by the time in the pattern "yyyy MM dd HH:mm", with no
// space after the colon.
QString dateLine(const QDateTime& at) {
    return QStringLiteral("Tanggal :") + at.toString(QStringLiteral("yyyy MM dd HH:mm"));
}

QString waitingLine(int waiting) {
    return QStringLiteral("    Antrian yang belum dipanggil ") + QString::number(waiting) +
           QStringLiteral(" orang");
}

// Any jenis other than A or B gives an empty text, and that line is still printed.
QString categoryLine(const QString& jenis) {
    if (jenis == QLatin1String("A")) return QStringLiteral("UMUM");
    if (jenis == QLatin1String("B")) return QStringLiteral("BPJS");
    return {};
}

// Phone and fax lines of the hospital profile, joined by one space.
QString phoneFaxLine() {
    return service::db::HospitalProfile().PhoneLine + QLatin1Char(' ') +
           service::db::HospitalProfile().FaxLine;
}

// Fourteen lines: the hospital name, address, contacts and the rule, then the date and room, the
// number at size 30, the category and the waiting count.
QList<TicketLine> walkInTicket(const Entry& entry, const QDateTime& at) {
    const auto& profile = service::db::HospitalProfile();
    return {
        {10, true, profile.ExternalName},
        {10, false, profile.Address},
        {10, false, phoneFaxLine()},
        {10, false, kRule},
        {10, false, {}},
        {10, false, dateLine(at)},
        {10, false, QStringLiteral("Ruangan : ") + entry.room},
        {14, true, QStringLiteral("Nomor Antrian Anda : ")},
        {30, true, kNumberIndent + entry.number},
        {12, false, {}},
        {12, false, categoryLine(entry.jenis)},
        {10, false, {}},
        {10, false, kWait},
        {10, false, waitingLine(entry.waiting)},
    };
}

// Fifteen lines. The hospital name is at size 18 rather than 10, there is no room or category, and
// the reservation number is printed as given.
QList<TicketLine> onlineTicket(const Entry& entry, const QString& noReservasi, const QDateTime& at) {
    const auto& profile = service::db::HospitalProfile();
    return {
        {10, false, {}},
        {18, true, profile.ExternalName},
        {10, false, profile.Address},
        {10, false, phoneFaxLine()},
        {10, false, kRule},
        {10, false, {}},
        {10, false, QStringLiteral("Antrian Pendaftaran")},
        {10, false, dateLine(at)},
        {10, false, {}},
        {14, true, QStringLiteral("Nomor Antrian Anda : ")},
        {30, true, kNumberIndent + entry.number},
        {10, false, {}},
        {10, false, QStringLiteral(" No Reservasi : ") + noReservasi},
        {10, false, kWait},
        {10, false, waitingLine(entry.waiting)},
    };
}

// The ticket of one entry, jumlahCetak times: the entry and its waiting count
// are read once, each copy takes its own printing time and is a job of its own.
void printTicket(const QString& sql, bool withRoom, const QString& norec, short jumlahCetak,
                 const std::function<QList<TicketLine>(const Entry&, const QDateTime&)>& layout) {
    using platform::printing::printer;
    // A count of zero or less reads nothing and prints nothing.
    if (jumlahCetak < 1) return report_window::markNotDelivered(kBadCopyCount, kWindow);
    Entry entry;
    try {
        service::db::OpenRs1(sql, {norec});
        // A norec that names no entry ends the call here.
        if (Rs1.Eof()) return report_window::markNotDelivered(report_window::kNoData, kWindow);
        // The number text is composed by queueNumberText from the raw jenis and noantrian values.
        entry.number = queueletters::queueNumberText(Rs1.Fields(QStringLiteral("jenis")),
                                                     Rs1.Fields(QStringLiteral("noantrian")));
        entry.jenis = Rs1.Text(QStringLiteral("jenis"));
        if (withRoom) entry.room = Rs1.Text(QStringLiteral("namaruangan"));
        // Every field of the entry is copied out of Rs1 before this call, which is told to count
        // through Rs1.
        entry.waiting = queueletters::waitingCount(entry.jenis, queueletters::ticketClock(),
                                                   queueletters::CountThrough::Rs1);
    } catch (const std::exception& error) {
        // A query error marks the call failed before the printer is touched.
        return report_window::markFailed(error, kWindow);
    }

    // Selects the device named under "Printer"/"CetakAntrian" in the settings file. This step sits
    // outside any try block.
    printer().selectByDeviceName(service::settings::ReadIniDrive(service::settings::kSettingFile,
                                                                 QStringLiteral("Printer"), kPrintKey));
    // Counts the copies whose job was closed. It decides between a plain failure and a partial
    // delivery.
    int sent = 0;
    for (int copy = 1; copy <= jumlahCetak; ++copy) {
        try {
            // The layout is rebuilt for each copy with the ticket clock at that moment, so each
            // copy's date line shows its own time.
            for (const TicketLine& line : layout(entry, queueletters::ticketClock())) {
                printer().setFontSize(line.size);
                printer().setFontBold(line.bold);
                printer().print(line.text);
            }
            // Closing the job here makes each copy a print job of its own, named "CetakAntrian".
            printer().endDoc(kPrintKey);
            ++sent;
        } catch (const std::exception& error) {
            // Nothing of an unfinished ticket stays for the next job; a
            // printer that refused one copy refuses the rest as well.
            printer().killDoc();
            // Worked case for three copies where the second one fails: sent is 1, so the message
            // reads "Tiket 1 dari 3 dicetak; tiket 2: Gagal mencetak: …" and the remaining copy is
            // not tried.
            if (sent == 0) return report_window::markFailed(error, kWindow);
            // The desk must know how many tickets came out before it asks
            // for the rest: a retry of the whole request prints these again.
            return report_window::markNotDelivered(
                QStringLiteral("Tiket %1 dari %2 dicetak; tiket %3: Gagal mencetak: %4")
                    .arg(sent)
                    .arg(jumlahCetak)
                    .arg(copy)
                    .arg(report_window::describeError(error)),
                kWindow);
        }
    }
    // Reached only when every requested copy went out.
    report_window::markDelivered();
}

} // namespace

// The walk-in ticket uses the room-reading query and its own layout.
void frmCetakAntrian::PrintQueueTicket(QString& norec, short& jumlahCetak) {
    printTicket(kWalkInSql, true, norec, jumlahCetak, walkInTicket);
}

void frmCetakAntrian::PrintOnlineQueueTicket(QString& norec, short& jumlahCetak, QString& noReservasi) {
    // The reservation number is captured by value, so every copy's layout prints the same text.
    const QString reservation = noReservasi;
    printTicket(kOnlineSql, false, norec, jumlahCetak,
                [reservation](const Entry& entry, const QDateTime& at) {
                    return onlineTicket(entry, reservation, at);
                });
}

// The table is a function-local static: it is built on the first request and reused by later ones.
QByteArray frmCetakAntrian::CetakAntrian(const QString& QueryText) {
    // clang-format off
    static const ActionTable table = {
        {"cetak", call<&frmCetakAntrian::PrintQueueTicket>(p(1), n()), "Sedang Dicetak!!", noBy},
    };
    // clang-format on
    return Dispatch(QStringLiteral("frmCetakAntrian.CetakAntrian"), table, QueryText);
}

// Same as the walk-in route. The extra argument feeds the reservation number, in the order of
// PrintOnlineQueueTicket's parameters.
QByteArray frmCetakAntrian::CetakAntrianOnline(const QString& QueryText) {
    // clang-format off
    static const ActionTable table = {
        {"cetak", call<&frmCetakAntrian::PrintOnlineQueueTicket>(p(1), n(), p(2)), "Sedang Dicetak!!", noBy},
    };
    // clang-format on
    return Dispatch(QStringLiteral("frmCetakAntrian.CetakAntrianOnline"), table, QueryText);
}
