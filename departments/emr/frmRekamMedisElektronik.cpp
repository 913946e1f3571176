/*
 * Answers the EMR print route. Fungsi passes its qualified name, a fixed table of actions and the
 * query text to Dispatch, and returns what Dispatch gives. The table has 29 entries: the
 * connection probe, "cetak-emr-hasilrad" answering through notAvailable, and 27 entries that each
 * pair an action key with a call of one window's Cetak. Entries 21, 23, 24, 28 and 29 pass four
 * p(...) arguments and the rest pass two or three. For the two four-parameter windows shown, this
 * matches Cetak(nocm, emr, noreg, view) and Cetak(nocm, norecapd, emr, view). Adding an action
 * means adding a key, a call with the right number of arguments, and the same two texts.
 */
#include "departments/emr/frmRekamMedisElektronik.h"

#include "departments/emr/BlankForms.h"
#include "departments/emr/frmCetakEmrAsesmenAwalKeperawatanIGD.h"
#include "departments/emr/frmCetakEmrAsesmenAwalMedisIGD.h"
#include "departments/emr/frmCetakEmrAsesmenAwalMedisRanap.h"
#include "departments/emr/frmCetakEmrAsesmenKeperawatanJiwaARRaJal.h"
#include "departments/emr/frmCetakEmrAsesmenMedisGadar.h"
#include "departments/emr/frmCetakEmrAsesmenMedisRaJal.h"
#include "departments/emr/frmCetakEmrCatatanEdukasi.h"
#include "departments/emr/frmCetakEmrKeteranganKelahiran.h"
#include "departments/emr/frmCetakEmrPemulasaranJenazah.h"
#include "departments/emr/frmCetakEmrSkriningPasien.h"
#include "departments/emr/frmCetakEmrSkriningPasienIGD.h"
#include "departments/emr/frmCetakEmrTriasePengkajianIGD.h"
#include "departments/emr/frmCetakLaporanOperasi.h"
#include "departments/emr/frmCetakSuratPermintaanRawatInap.h"
#include "departments/progressnotes/frmCetakEmrCppt.h"
#include "departments/progressnotes/frmCetakEmrCpptNew.h"
#include "departments/progressnotes/frmCetakEmrCpptRanap.h"
#include "departments/router/Dispatch.h"

using namespace departments::router;

namespace {

// This is the third field of every entry except the probe, and its value never varies between
// entries.
constexpr const char* kPrinting = "Sedang Dicetak!!";
// This is the fourth field of those same entries, likewise one value for all of them.
constexpr const char* kBy = "vdk@tarnel";

// In compare order; the first equal key wins. The three progress-note sheets
// are windows of departments/progressnotes; the radiology result has no
// window and answers that its document is not available.
const ActionTable& emrActions() {
    // clang-format off
    static const ActionTable table = {
    /*  1 */ connectionProbe(),
    /*  2 */ {"cetak-tindakan-anastersi-Umum",
              call<&frmCetakTindakanAnastesiUmum::Cetak>(p(1), p(2)), kPrinting, kBy},
    /*  3 */ {"cetak-tindakan-fiksasi-mekanik",
              call<&frmCetakTindakanFiksasi::Cetak>(p(1), p(2)), kPrinting, kBy},
    /*  4 */ {"cetak-tindakan-injeksi",
              call<&frmCetakTindakanInjeksi::Cetak>(p(1), p(2)), kPrinting, kBy},
    /*  5 */ {"cetak-tindakan-ECT",
              call<&frmCetakTindakanECT::Cetak>(p(1), p(2)), kPrinting, kBy},
    /*  6 */ {"cetak-surat-pernyataan-penolakan",
              call<&frmCetakSuratPernyataanPenolakan::Cetak>(p(1), p(2)), kPrinting, kBy},
    /*  7 */ {"cetak-pemberian-informasi",
              call<&frmCetakPemberianInformasi::Cetak>(p(1), p(2)), kPrinting, kBy},
    /*  8 */ {"cetak-barang-milik-pasien",
              call<&frmCetakSuratBarangMilikPasien::Cetak>(p(1), p(2)), kPrinting, kBy},
    /*  9 */ {"cetak-kebutuhan-rencana-pulang",
              call<&frmCetakKebutuhanRencanaPulang::Cetak>(p(1), p(2)), kPrinting, kBy},
    /* 10 */ {"cetak-tindakan-infus",
              call<&frmCetakTindakanInfus::Cetak>(p(1), p(2)), kPrinting, kBy},
    /* 11 */ {"cetak-tindakan-kateter",
              call<&frmCetakTindakanKateter::Cetak>(p(1), p(2)), kPrinting, kBy},
    /* 12 */ {"cetak-surat-permintaan-ri",
              call<&frmCetakSuratPermintaanRawatInap::Cetak>(p(1), p(2), p(3)), kPrinting, kBy},
    /* 13 */ {"cetak-emr-asesmen-gd",
              call<&frmCetakEmrAsesmenMedisGadar::Cetak>(p(1), p(2), p(3)), kPrinting, kBy},
    /* 14 */ {"cetak-emr-asesmen-rj",
              call<&frmCetakEmrAsesmenMedisRaJal::Cetak>(p(1), p(2), p(3)), kPrinting, kBy},
    /* 15 */ {"cetak-emr-asesmen-keperawatan-jiwa-anakremaja-rj",
              call<&frmCetakEmrAsesmenKeperawatanJiwaARRaJal::Cetak>(p(1), p(2), p(3)), kPrinting, kBy},
    /* 16 */ {"cetak-emr-hasilrad", notAvailable(), kPrinting, kBy},
    /* 17 */ {"cetak-emr-skrining-pasien",
              call<&frmCetakEmrSkriningPasien::Cetak>(p(1), p(2), p(3)), kPrinting, kBy},
    /* 18 */ {"cetak-emr-skrining-pasien-igd",
              call<&frmCetakEmrSkriningPasienIGD::Cetak>(p(1), p(2), p(3)), kPrinting, kBy},
    /* 19 */ {"cetak-emr-triase-pengkajian-igd",
              call<&frmCetakEmrTriasePengkajianIGD::Cetak>(p(1), p(2), p(3)), kPrinting, kBy},
    /* 20 */ {"cetak-emr-asesmen-awal-keperawatan-igd",
              call<&frmCetakEmrAsesmenAwalKeperawatanIGD::Cetak>(p(1), p(2), p(3)), kPrinting, kBy},
    /* 21 */ {"cetak-emr-laporan-operasi",
              call<&frmCetakLaporanOperasi::Cetak>(p(1), p(2), p(3), p(4)), kPrinting, kBy},
    /* 22 */ {"cetak-emr-pemulasaraan-jenazah",
              call<&frmCetakEmrPemulasaranJenazah::Cetak>(p(1), p(2), p(3)), kPrinting, kBy},
    /* 23 */ {"cetak-emr-cppt-ranap",
              call<&frmCetakEmrCpptRanap::Cetak>(p(1), p(2), p(3), p(4)), kPrinting, kBy},
    /* 24 */ {"cetak-emr-cppt-rajal",
              call<&frmCetakEmrCppt::Cetak>(p(1), p(2), p(3), p(4)), kPrinting, kBy},
    /* 25 */ {"cetak-emr-asesmen-awal-medis-igd",
              call<&frmCetakEmrAsesmenAwalMedisIGD::Cetak>(p(1), p(2), p(3)), kPrinting, kBy},
    /* 26 */ {"cetak-emr-asesmen-awal-medis-ranap",
              call<&frmCetakEmrAsesmenAwalMedisRanap::Cetak>(p(1), p(2), p(3)), kPrinting, kBy},
    /* 27 */ {"cetak-emr-catatan-edukasi",
              call<&frmCetakEmrCatatanEdukasi::Cetak>(p(1), p(2), p(3)), kPrinting, kBy},
    /* 28 */ {"cetak-emr-surat-keterangan-lahir",
              call<&frmCetakEmrKeteranganKelahiran::Cetak>(p(1), p(2), p(3), p(4)), kPrinting, kBy},
    /* 29 */ {"cetak-emr-cppt-rajal-new",
              call<&frmCetakEmrCpptNew::Cetak>(p(1), p(2), p(3), p(4)), kPrinting, kBy},
    };
    // clang-format on
    return table;
}

} // namespace

// Passes its own qualified name as the first argument and returns Dispatch's bytes as they come.
QByteArray frmRekamMedisElektronik::Fungsi(const QString& QueryText) {
    // emrActions builds its table once, on the first call, as a function-local static. Every later
    // request reuses that const table.
    return Dispatch(QStringLiteral("frmRekamMedisElektronik.Fungsi"), emrActions(), QueryText);
}
