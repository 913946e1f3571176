/*
 * Routes a medical-record print request. frmRekamMedis::Fungsi passes the query text, its own name
 * and rekamMedisActions to Dispatch and returns Dispatch's reply. Of the 19 rows, the first is the
 * connection probe. Rows 2 and 3 print the outpatient and inpatient resumes with two and four
 * parameters, and row 19 prints the daily inpatient census with three, with noBy in its last
 * field. Rows 4 to 18 bind none() and carry kReserved in their last field, in place of the name
 * the other rows carry there.
 */
#include "departments/care_documents/frmRekamMedis.h"

#include "departments/care_documents/frmCetakEmrResumeMedis.h"
#include "departments/care_documents/frmCetakLapSensusHarian.h"
#include "departments/care_documents/frmCrResumeRawatJalan.h"
#include "departments/router/Dispatch.h"

using namespace departments::router;

namespace {

// The hospital reports of rows 4 to 18 are not part of this system: their keys
// are accepted and answered, and print nothing.
constexpr const char* kReserved = "2+2=5";

// In compare order; the first equal key wins. The resumes take the value of
// the action pair itself as the record number.
const ActionTable& rekamMedisActions() {
    // clang-format off
    static const ActionTable table = {
    /*  1 */ connectionProbe(),
    /*  2 */ {"cetak-resume-rj",
              call<&frmCrResumeRawatJalan::Cetak>(p(0), p(1)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /*  3 */ {"cetak-resume-ri",
              call<&frmCetakEmrResumeMedis::Cetak>(p(0), p(1), p(2), p(3)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /*  4 */ {"cetak-data-dasar-rumah-sakit", none(), "Sedang Dicetak!!", kReserved},
    /*  5 */ {"cetak-data-fasilitas-tempat-tidur", none(), "Sedang Dicetak!!", kReserved},
    /*  6 */ {"cetak-ketenagaan", none(), "Sedang Dicetak!!", kReserved},
    /*  7 */ {"cetak-data-kegiatan-pelayanan-rs-cara-bayar", none(), "Sedang Dicetak!!", kReserved},
    /*  8 */ {"cetak-data-kegiatan-pelayanan-rs-kegiatan-rujukan", none(), "Sedang Dicetak!!", kReserved},
    /*  9 */ {"cetak-data-kegiatan-pelayanan-rs-kegiatan-pelayanan-rawat-darurat", none(), "Sedang Dicetak!!",
              kReserved},
    /* 10 */ {"cetak-data-kegiatan-pelayanan-rs-kegiatan-radiologi", none(), "Sedang Dicetak!!", kReserved},
    /* 11 */ {"cetak-data-kegiatan-pelayanan-rs-kegiatan-kesehatan-jiwa", none(), "Sedang Dicetak!!", kReserved},
    /* 12 */ {"cetak-data-kegiatan-pelayanan-rs-kegiatan-pelayanan-khusus", none(), "Sedang Dicetak!!", kReserved},
    /* 13 */ {"cetak-data-kegiatan-pelayanan-rs-pelayanan-rehabilitasi-medik", none(), "Sedang Dicetak!!",
              kReserved},
    /* 14 */ {"cetak-data-kegiatan-pelayanan-rs-pemeriksaan-laboratorium", none(), "Sedang Dicetak!!", kReserved},
    /* 15 */ {"cetak-data-kegiatan-pelayanan-rs-kegiatan-kesehatan-gigi-mulut", none(), "Sedang Dicetak!!",
              kReserved},
    /* 16 */ {"cetak-data-kegiatan-pelayanan-rs-kegiatan-pembedahan", none(), "Sedang Dicetak!!", kReserved},
    /* 17 */ {"cetak-data-kegiatan-pelayanan-rs-pengadaan-obat-penulisan-pelayanan-resep", none(),
              "Sedang Dicetak!!", kReserved},
    /* 18 */ {"cetak-data-kegiatan-pelayanan-rs-kegiatan-keluarga-berencana", none(), "Sedang Dicetak!!",
              kReserved},
    /* 19 */ {"cetak-lap-sensus-harian",
              call<&frmCetakLapSensusHarian::Cetak>(p(1), p(2), p(3)),
              "Cetak Laporan Sensus Harian", noBy},
    };
    // clang-format on
    return table;
}

} // namespace

// The table is built once, on the first call, as a function-local static. The first row whose key
// equals the request's wins, so a row added after another with the same key is never reached.
QByteArray frmRekamMedis::Fungsi(const QString& QueryText) {
    return Dispatch(QStringLiteral("frmRekamMedis.Fungsi"), rekamMedisActions(), QueryText);
}
