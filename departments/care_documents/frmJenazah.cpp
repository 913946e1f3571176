#include "departments/care_documents/frmJenazah.h"

#include "departments/care_documents/frmCetakSuratKetKematian.h"
#include "departments/care_documents/frmCetakSuratSerahTerimaJenazah.h"
#include "departments/care_documents/frmPermohonanPelayananJenazah.h"
#include "departments/router/Dispatch.h"

using namespace departments::router;

namespace {

// In compare order; the first equal key wins. An action that matches no row
// answers nothing at all on this route: the body is empty.
const ActionTable& jenazahActions() {
    // clang-format off
    static const ActionTable table = {
    /* 1 */ connectionProbe(),
    /* 2 */ {"cetak-surat-keterangan-meninggal",
             call<&frmCetakSuratKetKematian::Cetak>(p(1), p(2), p(3), p(4)),
             "Sedang Dicetak!!", "jo@tarnel"},
    /* 3 */ {"cetak-surat-serah-terima-jenazah",
             call<&frmCetakSuratSerahTerimaJenazah::Cetak>(p(1), p(2), p(3)),
             "Sedang Dicetak!!", "jo@tarnel"},
    /* 4 */ {"cetak-surat-permohonan-tindakan-pada-jenazah",
             call<&frmPermohonanPelayananJenazah::Cetak>(p(1), p(2), p(3)),
             "Sedang Dicetak!!", "qv8"},
    };
    // clang-format on
    return table;
}

} // namespace

QByteArray frmJenazah::Fungsi(const QString& QueryText) {
    return Dispatch(QStringLiteral("frmJenazah.Fungsi"), jenazahActions(), QueryText, Unmatched::NoReply);
}
