/*
 * Routes the registration desk's text requests through one table of 42 entries, held in a
 * function-local static that is built on the first call and reused afterwards. Each entry pairs a
 * key with a call whose arguments are picked with p(n), a reply text and a tag. Keys are compared
 * in table order and the first equal key wins; the first entry is the connection probe. Half the
 * entries (21) reach frmCetakPendaftaran; the others reach the card, the photo store, the
 * queue-letter windows, the order slip and this class's own RIS. No entry names frmCRLabelFarmasi.
 */
#include "departments/registration/frmPendaftaran.h"

#include "departments/queueletters/frmCRCetakDaftarPasien.h"
#include "departments/queueletters/frmCRCetakPasienPerjanjian.h"
#include "departments/queueletters/frmCRCetakSensus.h"
#include "departments/queueletters/frmCRCetakSensusBPJS.h"
#include "departments/queueletters/frmCetakAntrianKiosk.h"
#include "departments/queueletters/frmCetakHasilPemeriksaan.h"
#include "departments/queueletters/frmCetakSuratKetRajal.h"
#include "departments/queueletters/frmLembarIdentitas.h"
#include "departments/queueletters/frmLembarRanap.h"
#include "departments/queueletters/frmSuratDokter.h"
#include "departments/queueletters/frmSuratKontrolBpjs.h"
#include "departments/registration/frmBuktiLayananOrder.h"
#include "departments/registration/frmCetakPendaftaran.h"
#include "departments/registration/frmFoto.h"
#include "departments/registration/frmKartuPasien.h"
#include "departments/router/Dispatch.h"

using namespace departments::router;

namespace {

// In compare order; the first equal key wins. A window not in this build is
// a pending(...) call; building it turns that line into call<&frmX::Method>(...).
const ActionTable& pendaftaranActions() {
    // clang-format off
    static const ActionTable table = {
    /*  1 */ connectionProbe(),
    /*  2 */ {"cetak-kartupasien",
              call<&frmKartuPasien::CetakKartu>(p(1)),
              "Sedang Dicetak!!", noBy},
    /*  3 */ {"cetak-buktipendaftaran",
              call<&frmCetakPendaftaran::cetakBuktiPendaftaran>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /*  4 */ {"cetak-tracer",
              call<&frmCetakPendaftaran::cetakTracer>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /*  5 */ {"cetak-sep",
              call<&frmCetakPendaftaran::cetakSep>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /*  6 */ {"cetak-sep-new",
              call<&frmCetakPendaftaran::cetakSepNew>(p(1), p(2)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /*  7 */ {"cetak-buktilayanan",
              call<&frmCetakPendaftaran::cetakBuktiLayanan>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /*  8 */ {"cetak-buktidental",
              call<&frmCetakPendaftaran::cetakBuktiDental>(p(1), p(2), p(3), p(4)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /*  9 */ {"cetak-buktilayanan-ruangan",
              call<&frmCetakPendaftaran::cetakBuktiLayananRuangan>(p(1), p(2), p(3), p(4)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 10 */ {"cetak-label-identitaspasien",
              call<&frmCetakPendaftaran::cetakLabelPasien>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 11 */ {"cetak-summarylist",
              call<&frmCetakPendaftaran::cetakSummaryList>(p(1), p(2)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 12 */ {"cetak-lembarmasukkeluar-byNorec",
              call<&frmCetakPendaftaran::cetakLembarMasukByNorec_APD>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 13 */ {"cetak-lembarpersetujuan",
              call<&frmCetakPendaftaran::cetakPersetujuan>(p(1), p(2)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 14 */ {"cetak-pasiendaftar",
              call<&frmCRCetakDaftarPasien::CetakPasienDaftar>(p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 15 */ {"cetak-sensus",
              call<&frmCRCetakSensus::CetakSensus>(p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 16 */ {"cetak-sensusbpjs",
              call<&frmCRCetakSensusBPJS::CetakSensusBPJS>(p(1), p(2), p(3), p(4), p(5), p(6), p(7)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 17 */ {"cetak-buktilayanan-ruangan-pertindakan",
              call<&frmCetakPendaftaran::cetakBuktiLayananRuanganPerTindakan>(p(1), p(2), p(3), p(4), p(5)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 18 */ {"cetak-buktilayanan-norec_apd",
              call<&frmCetakPendaftaran::cetakBuktiLayananRuanganPerTindakanByNorec>(p(1), p(2), p(3), p(4)),
              "Sedang Dicetak!!", "@tarnel"},
    /* 19 */ {"cetak-buktilayanan-jasa-norec_apd",
              call<&frmCetakPendaftaran::cetakBuktiLayananJasa>(p(1), p(2), p(3), p(4)),
              "Sedang Dicetak!!", "wy@tarnel"},
    /* 20 */ {"cetak-suratPerjanjian",
              call<&frmCRCetakPasienPerjanjian::CetakPerjanjian>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "wy@tarnel"},
    /* 21 */ {"cetak-suratPerjanjian-bypasienID",
              call<&frmCRCetakPasienPerjanjian::CetakPerjanjianbypasienID>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "wy@tarnel"},
    /* 22 */ {"cetak-buktilayananBedah-norec_apd",
              call<&frmCetakPendaftaran::cetakBuktiLayananRuanganBedah>(p(1), p(2), p(3), p(4)),
              "Sedang Dicetak!!", "@tarnel"},
    /* 23 */ {"RIS",
              call<&frmPendaftaran::RIS>(p(1), p(2)),
              "Sedang Dicetak!!", "@tarnel"},
    /* 24 */ {"cetak-buktipendaftaran-online",
              call<&frmCetakPendaftaran::cetakBuktiPendaftaranOnlines>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 25 */ {"cetak-lembar-identitas",
              call<&frmLembarIdentitas::Cetak>(p(1), p(2), p(3), p(4), p(5), p(6)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 26 */ {"cetak-labelpasien-satu",
              emptyReplyWhenDelivered(call<&frmCetakPendaftaran::cetakLabelPasien_3>(p(1), p(2), p(3))),
              "", noBy},
    /* 27 */ {"cetak-triage",
              call<&frmCetakPendaftaran::cetakTriage>(p(1), p(2)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 28 */ {"simpan-foto-pasien",
              call<&frmFoto::LoadForm>(p(1), p(2), p(3)),
              "nampil atuh!!", "@tarnel & oric"},
    /* 29 */ {"cetak-blangko-bpjs",
              call<&frmCetakPendaftaran::cetakBlangkoBpjs>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "jo@tarnel"},
    /* 30 */ {"cetak-lembar-ranap",
              call<&frmLembarRanap::Cetak>(p(1), p(2), p(3), p(4), p(5), p(6)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 31 */ {"cetak-buktilayanan-order-penunjang",
              call<&frmBuktiLayananOrder::Cetak>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "jo@tarnel"},
    /* 32 */ {"cetak-gelangpasien",
              call<&frmCetakPendaftaran::cetakGelangPasien>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 33 */ {"cetak-surat-sks",
              call<&frmSuratDokter::CetakSuratDokter>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "jo@tarnel"},
    /* 34 */ {"cetak-suratketerangansakit",
              call<&frmSuratDokter::CetakSuratKeteranganSakit>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "jo@tarnel"},
    /* 35 */ {"cetak-gelangpasien-bayi",
              call<&frmCetakPendaftaran::cetakGelangBayi>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    /* 36 */ {"cetak-suratkontrol-bpjs",
              call<&frmSuratKontrolBpjs::Cetak>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "jo@tarnel"},
    /* 37 */ {"cetak-surat-skbn",
              call<&frmSuratDokter::CetakSkbn>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "jo@tarnel"},
    /* 38 */ {"cetak-surat-skbw",
              call<&frmSuratDokter::CetakSkbw>(p(1), p(2), p(3)),
              "Sedang Dicetak!!", "jo@tarnel"},
    /* 39 */ {"cetak-akte",
              call<&frmSuratDokter::CetakLahir>(p(1), p(2)),
              "Sedang Dicetak!!", "jo@tarnel"},
    /* 40 */ {"cetak-persetujuan-umum",
              call<&frmCetakSuratKetRajal::Cetak>(p(1), p(2)),
              "Sedang Dicetak!!", "jo@tarnel"},
    /* 41 */ {"cetak-antrian-baru",
              call<&frmCetakAntrianKiosk::CETAK_ANTRIAN>(p(1)),
              "Sedang Dicetak!!", "jo@tarnel"},
    /* 42 */ {"cetak-hasil-pemeriksaan",
              call<&frmCetakHasilPemeriksaan::cetakHasilPemeriksaan>(p(1), p(2), p(3), p(0)),
              "Sedang Dicetak!!", "vdk@tarnel"},
    };
    // clang-format on
    return table;
}

} // namespace

// Each request goes to Dispatch with the name frmPendaftaran.Pendaftaran and the action table, and
// its bytes are returned unchanged, so matching keys, picking parameters and forming the reply all
// happen there. Entry 26 is the only one with an empty reply text and a call wrapped in
// emptyReplyWhenDelivered. Entries 2 and 26 carry noBy instead of a tag string. Entry 42 is the
// only one that passes p(0), as its last argument. Entry 28 stores the photo through
// frmFoto::LoadForm, which returns DONE only when both the row and the copy were written.
QByteArray frmPendaftaran::Pendaftaran(const QString& QueryText) {
    // Example: a request with key cetak-sep-new matches entry 6 and calls cetakSepNew with p(1)
    // and p(2). Key cetak-sep matches entry 5 and passes three parameters to cetakSep, because
    // keys must be equal to match, so one key being the start of another does not count. The key
    // order therefore matters only if two entries ever share the same key; then the later one
    // would never be reached.
    return Dispatch(QStringLiteral("frmPendaftaran.Pendaftaran"), pendaftaranActions(), QueryText);
}
