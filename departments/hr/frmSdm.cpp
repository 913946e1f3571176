#include "departments/hr/frmSdm.h"

#include "departments/hr/EvaluationSheets.h"
#include "departments/hr/TrainingLetters.h"
#include "departments/router/Dispatch.h"

using namespace departments::router;

namespace {

// In compare order; the first equal key wins. Every print row hands the
// window the value of pair 0 (the view flag) and of pair 1 (the plan number).
const ActionTable& sdmActions() {
    // clang-format off
    static const ActionTable table = {
    /* 1 */ connectionProbe(),
    /* 2 */ {"cetak-undangan-pelatihan",
             call<&frmUndanganPesertaPelatihan::Cetak>(p(0), p(1)),
             "Sedang Dicetak!!", "jo@tarnel"},
    /* 3 */ {"cetak-evaluasi-narasumber",
             call<&frmEvaluasiNarasumber::Cetak>(p(0), p(1)),
             "Sedang Dicetak!!", "jo@tarnel"},
    /* 4 */ {"cetak-surat-tugas",
             call<&frmSuratTugas::Cetak>(p(0), p(1)),
             "Sedang Dicetak!!", "jo@tarnel"},
    /* 5 */ {"cetak-permohonan-narasumber",
             call<&frmSuratPermohonanNarasumber::Cetak>(p(0), p(1)),
             "Sedang Dicetak!!", "jo@tarnel"},
    /* 6 */ {"cetak-permohonan-mc",
             call<&frmSurafrmSuratPermohonanDokumentasitPermohonanNarasumber::Cetak>(p(0), p(1)),
             "Sedang Dicetak!!", "jo@tarnel"},
    /* 7 */ {"cetak-evaluasi-penyelenggara",
             call<&frmEvaluasiPenyelenggara::Cetak>(p(0), p(1)),
             "Sedang Dicetak!!", "jo@tarnel"},
    };
    // clang-format on
    return table;
}

} // namespace

QByteArray frmSdm::Fungsi(const QString& QueryText) {
    return Dispatch(QStringLiteral("frmSdm.Fungsi"), sdmActions(), QueryText);
}
