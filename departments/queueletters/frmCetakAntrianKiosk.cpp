/*
 * Prints the kiosk ticket of one queue entry from a report template. The entry is read into Rs1,
 * and the same query and norec are handed to the report as its data. Its text objects receive the
 * reservation time, number, category, waiting text and room. Printing always goes straight out,
 * and the window is unloaded afterwards even when printing throws.
 */
#include "departments/queueletters/frmCetakAntrianKiosk.h"

#include "common/words/Terbilang.h"
#include "departments/queueletters/QueueTicket.h"
#include "departments/report_window/Letterhead.h"
#include "service/db/Koneksi.h"

using service::db::Rs1;

namespace {

// The room is left-joined: an entry without one prints an empty room text.
const QString kEntrySql = QStringLiteral(R"sql(
SELECT apr.*,
       CASE WHEN ru.namaruangan IS NULL THEN '' ELSE 'Ruangan : ' || ru.namaruangan END AS namaruangan
FROM antrianpasienregistrasi_t apr
LEFT JOIN ruangan_m ru ON ru.id = apr.objectruanganfk
WHERE apr.norec = $1
)sql");

// Maps four jenis codes to a category, and any other code to an empty text. This differs from the
// desk ticket, where B means BPJS.
QString categoryText(const QString& jenis) {
    if (jenis == QLatin1String("A")) return QStringLiteral("PASIEN UMUM");
    if (jenis == QLatin1String("B")) return QStringLiteral("PASIEN ASURANSI");
    if (jenis == QLatin1String("C")) return QStringLiteral("PASIEN BPJS");
    if (jenis == QLatin1String("D")) return QStringLiteral("RAWAT INAP");
    return {};
}

// "Selasa, 05/03/2024 - 14:07:33"; empty for an entry without a time.
QString reservationText(const QVariant& tanggalreservasi) {
    // A null column gives an empty time text instead of a default date.
    if (tanggalreservasi.isNull()) return {};
    const QDateTime at = tanggalreservasi.toDateTime();
    // The weekday name is looked up from the date alone, passed as "yyyy-MM-dd".
    return common::words::DayName(at.date().toString(QStringLiteral("yyyy-MM-dd"))) + QStringLiteral(", ") +
           at.toString(QStringLiteral("dd/MM/yyyy - HH:mm:ss"));
}

} // namespace

frmCetakAntrianKiosk::frmCetakAntrianKiosk()
    : ReportForm(
          report_window::DirectPrint::DefaultPrinter,
          {.caption = QStringLiteral("Cetak Antrian"), .loadKey = QStringLiteral("LaporanPasienPulang")}) {}

void frmCetakAntrianKiosk::CETAK_ANTRIAN(QString& norec) {
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("Cr_cetakLabel_2"));
    service::db::OpenRs1(kEntrySql, {norec});
    // An unknown entry stops the call before the report is given any data.
    if (Rs1.Eof()) return stopCall(report_window::kNoData);
    // The report runs the same query with the same norec, so its rows match what Rs1 read.
    rpt.Database().AddADOCommand(service::db::DbConnectionString(), {kEntrySql, {norec}});
    report_window::fillLetterhead(rpt, report_window::nameOnlyLetterhead());

    const QString number = queueletters::queueNumberText(Rs1.Fields(QStringLiteral("jenis")),
                                                         Rs1.Fields(QStringLiteral("noantrian")));
    const QString time = reservationText(Rs1.Fields(QStringLiteral("tanggalreservasi")));
    const QString jenis = Rs1.Text(QStringLiteral("jenis"));
    const QString room = Rs1.Text(QStringLiteral("namaruangan"));
    // Unlike on the desk ticket, this count is told to go through Rs2. All of Rs1's values used
    // here are read above.
    const int waiting =
        queueletters::waitingCount(jenis, queueletters::ticketClock(), queueletters::CountThrough::Rs2);

    rpt.SetText(QStringLiteral("txtTanggal"), time);
    rpt.SetText(QStringLiteral("txtNoAntrian"), number);
    rpt.SetText(QStringLiteral("txtKategori"), categoryText(jenis));
    // The waiting sentence and the count share one text object; for example, a count of 4 ends in
    // "… dipanggil 4 orang".
    rpt.SetText(QStringLiteral("txtMenunggu"),
                QStringLiteral(" Silahkan menunggu nomor Anda dipanggil Antrian yang belum dipanggil ") +
                    QString::number(waiting) + QStringLiteral(" orang"));
    rpt.SetText(QStringLiteral("txtRuangan"), room);

    // If printing throws, the window is unloaded and the same exception is rethrown to the caller.
    try {
        printNow(rpt, QStringLiteral("CetakAntrian"));
    } catch (...) {
        unloadWindow();
        throw;
    }
    // The mouse pointer is restored only when printing returned normally.
    unloadWindow();
    restoreMousePointer();
}
