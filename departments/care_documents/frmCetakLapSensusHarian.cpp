/*
 * Prints the inpatient census by combining two queries with UNION ALL: one counts occupied places
 * per room, class and sex group, and the other gives bed capacity per room and class. Cetak stores
 * both query texts in the shared service::db SqlText globals. It then wraps the union in an
 * ordering query that it hands to the report, and binds four fld fields to the columns of the same
 * names.
 */
#include "departments/care_documents/frmCetakLapSensusHarian.h"

#include "departments/care_documents/CareTexts.h"
#include "service/db/Koneksi.h"

namespace {

// Patients now in each inpatient room and class, women apart from men (an
// unrecorded sex counts with the men), then every bed row of those rooms.
const char* kOccupancySql = R"sql(
SELECT count(pd.norec) AS jml, pd.objectruanganlastfk, ru.namaruangan, pd.objectkelasfk, kl.namakelas,
       CASE WHEN pm.objectjeniskelaminfk = 2 THEN 'TERISI WANITA' ELSE 'TERISI PRIA' END AS keterangan
FROM pasiendaftar_t pd
JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk
JOIN pasien_m pm ON pm.id = pd.nocmfk
JOIN kelas_m kl ON kl.id = pd.objectkelasfk
WHERE ru.objectdepartemenfk = 16 AND pd.tglpulang IS NULL
GROUP BY pd.objectruanganlastfk, ru.namaruangan, pd.objectkelasfk, kl.namakelas,
         CASE WHEN pm.objectjeniskelaminfk = 2 THEN 'TERISI WANITA' ELSE 'TERISI PRIA' END
)sql";

// Its columns line up by position with the occupancy query's, so in the union these rows carry
// qtybed under jml and the room key under objectruanganlastfk, which is the name the outer ORDER
// BY uses.
const char* kCapacitySql = R"sql(
SELECT km.qtybed AS jml, km.objectruanganfk, ru.namaruangan, km.objectkelasfk, kl.namakelas,
       'KAPASITAS' AS keterangan
FROM kamar_m km
JOIN kelas_m kl ON kl.id = km.objectkelasfk
JOIN ruangan_m ru ON ru.id = km.objectruanganfk
WHERE ru.objectdepartemenfk = 16
)sql";

} // namespace

frmCetakLapSensusHarian::frmCetakLapSensusHarian()
    : ReportForm(report_window::DirectPrint::DefaultPrinter,
                 {.loadKey = QStringLiteral("EMR-SuratPernyataanPenolakan")}) {}

void frmCetakLapSensusHarian::Cetak(QString& tglAwal, QString& tglAkhir, QString& view) {
    Q_UNUSED(tglAwal);
    Q_UNUSED(tglAkhir);
    beginPrintProcedure();
    auto& rpt = newReport(QStringLiteral("crCetakLapSensusHarian"));
    service::db::SqlText = QString::fromUtf8(kOccupancySql);
    // Both raw strings open and close with a newline, so "UNION ALL" sits on its own line between
    // the two SELECTs. In the outer query, keterangan DESC orders each room and class as TERISI
    // WANITA, then TERISI PRIA, then KAPASITAS.
    service::db::SqlText2 =
        service::db::SqlText + QStringLiteral("UNION ALL") + QString::fromUtf8(kCapacitySql);
    // The template groups by room and class, so the rows come sorted that way.
    care::giveCommand(rpt,
                      QStringLiteral("SELECT * FROM (%1) census ORDER BY namaruangan, objectruanganlastfk, "
                                     "namakelas, objectkelasfk, keterangan DESC, jml DESC")
                          .arg(service::db::SqlText2));
    // Each name gives both the field and its source. For example, "jml" binds fldjml to {ado.jml}.
    // The sort keys objectruanganlastfk and objectkelasfk are not bound.
    for (const char* column : {"jml", "namaruangan", "namakelas", "keterangan"})
        rpt.SetUnboundFieldSource(QStringLiteral("fld") + QString::fromLatin1(column),
                                  QStringLiteral("{ado.%1}").arg(QString::fromLatin1(column)));
    ShowOrPrint(view, QStringLiteral("EMR-SuratPernyataanPenolakan"));
}
