// The HR router: request to reply and to the call it makes, with the windows
// stood in for.
#include "departments/hr/frmSdm.h"
#include "tests/support/department/RouterTable.h"

namespace {

using Case = testsupport::department::RouterCase;
using SdmRouter = testsupport::department::RouterTest;

// The first pair's key picks the action, matched case-sensitively: the connection check answers Ok
// whatever pairs follow it, while "CEK-KONEK" or a capital "Cetak" gets the plain error.
TEST_F(SdmRouter, RequestsAndReplies) {
    // Every print action gives this same reply.
    const QString printing = R"({"Status":"Sedang Dicetak!!","by":"jo@tarnel"})";
    const QString missing = R"({"Status":"Error","Message":"Parameter tidak lengkap"})";
    const QString error = R"({"Status":"Error"})";
    // Each print action calls its window's Cetak with the action pair's value, passed unchanged as
    // the view (so "False" and an empty value reach it), and with the second pair's value as the
    // plan whatever its key, cut at a further "="; later pairs are ignored. An action pair without
    // "=", or a second pair that is missing or has no "=", gives the missing reply.
    const QString tugas = "frmSuratTugas.Cetak";
    const std::vector<Case> cases = {
        {"", "", {}},
        {"cek-konek", R"({"Status":"Ok!!"})", {}},
        {"cek-konek=x&y=z", R"({"Status":"Ok!!"})", {}},
        {"CEK-KONEK", error, {}},
        {"cetak-surat-tugas=false&noplanning=P1", printing, {tugas + "(false, P1)"}},
        {"cetak-surat-tugas=false&x=P1", printing, {tugas + "(false, P1)"}},
        {"cetak-surat-tugas=true&noplanning=P1", printing, {tugas + "(true, P1)"}},
        {"cetak-surat-tugas=False&noplanning=P1", printing, {tugas + "(False, P1)"}},
        {"cetak-surat-tugas=&noplanning=P1", printing, {tugas + "(, P1)"}},
        {"cetak-surat-tugas=false&noplanning=P1=2&z=9", printing, {tugas + "(false, P1)"}},
        {"cetak-surat-tugas&noplanning=P1", missing, {}},
        {"cetak-surat-tugas=false", missing, {}},
        {"cetak-surat-tugas=false&P1", missing, {}},
        {"Cetak-surat-tugas=false&noplanning=P1", error, {}},
        {"cetak-undangan-pelatihan=false&n=P1", printing, {"frmUndanganPesertaPelatihan.Cetak(false, P1)"}},
        {"cetak-evaluasi-narasumber=false&n=P1", printing, {"frmEvaluasiNarasumber.Cetak(false, P1)"}},
        {"cetak-permohonan-narasumber=false&n=P1", printing, {"frmSuratPermohonanNarasumber.Cetak(false, P1)"}},
        {"cetak-permohonan-mc=false&n=P1", printing,
         {"frmSurafrmSuratPermohonanDokumentasitPermohonanNarasumber.Cetak(false, P1)"}},
        {"cetak-evaluasi-penyelenggara=false&n=P1", printing, {"frmEvaluasiPenyelenggara.Cetak(false, P1)"}},
    };
    table.expect(frmSdm::Fungsi, cases);
}

} // namespace
