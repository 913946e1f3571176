// The route table: every path the service answers and the router function
// behind it, in compare order. A department that is built adds its router by
// filling in the third value of its line (its library is linked through
// printvb_department); a route whose router is not in this build answers like
// a failing router: 200 "ok" with an empty body.
#include "app/Routes.h"

#include "departments/cashier/frmKasir.h"
#include "departments/cashier/frmTataRekening.h"
#include "departments/care_documents/frmJenazah.h"
#include "departments/care_documents/frmPmkp.h"
#include "departments/care_documents/frmRekamMedis.h"
#include "departments/dental/frmRajal.h"
#include "departments/finance/accounting/frmAkuntansi.h"
#include "departments/finance/receivables/frmPiutang.h"
#include "departments/labels/frmGizi.h"
#include "departments/logistics/frmLogistik.h"
#include "departments/logistics/frmSimakBmn.h"
#include "departments/pharmacy/FormFarmasi.h"
#include "departments/pharmacy/frmFarmasiApotik.h"
#include "departments/queueletters/frmCetakAntrian.h"
#include "departments/registration/frmPendaftaran.h"
#include "departments/hr/frmSdm.h"
#include "departments/remuneration/frmRemun.h"
#include "departments/service_reports/frmLaporanPelayanan.h"
#include "departments/emr/frmRekamMedisElektronik.h"
#include "departments/examresults/frmBridging.h"
#include "service/host/QueryRoute.h"

namespace app {

std::vector<service::host::Route> routes() {
    using service::host::QueryRoute;
    return {
        {R"(\printvb\query)", "QueryRoute", QueryRoute},
        {R"(\printvb\cetak-antrian)", "frmCetakAntrian.CetakAntrian", frmCetakAntrian::CetakAntrian},
        {R"(\printvb\kasir)", "frmKasir.Kasir", frmKasir::Kasir},
        {R"(\printvb\tata-rekening)", "frmTataRekening.TataRekening", frmTataRekening::TataRekening},
        {R"(\printvb\Pendaftaran)", "frmPendaftaran.Pendaftaran", frmPendaftaran::Pendaftaran},
        {R"(\printvb\farmasiApotik)", "frmFarmasiApotik.farmasiApotik", frmFarmasiApotik::farmasiApotik},
        {R"(\printvb\laporanPelayanan)", "frmLaporanPelayanan.laporanPelayanan", frmLaporanPelayanan::laporanPelayanan},
        {R"(\formvb\rawat-jalan)", "frmRajal.RawatJalan", frmRajal::RawatJalan},
        {R"(\printvb\farmasi)", "FormFarmasi.Farmasi", FormFarmasi::Farmasi},
        {R"(\printvb\Piutang)", "frmPiutang.Piutang", frmPiutang::Piutang},
        {R"(\printvb\akuntansi)", "frmAkuntansi.akuntansi", frmAkuntansi::akuntansi},
        {R"(\printvb\logistik)", "frmLogistik.Logistik", frmLogistik::Logistik},
        {R"(\printvb\simakbmn)", "frmSimakBmn.Fungsi", frmSimakBmn::Fungsi},
        {R"(\printvb\rekammedis)", "frmRekamMedis.Fungsi", frmRekamMedis::Fungsi},
        {R"(\printvb\sdm)", "frmSdm.Fungsi", frmSdm::Fungsi},
        {R"(\printvb\cetak-antrian-online)", "frmCetakAntrian.CetakAntrianOnline", frmCetakAntrian::CetakAntrianOnline},
        {R"(\printvb\jenazah)", "frmJenazah.Fungsi", frmJenazah::Fungsi},
        {R"(\printvb\remun)", "frmRemun.Remun", frmRemun::Remun},
        {R"(\printvb\gizi)", "frmGizi.gizi", frmGizi::gizi},
        {R"(\printvb\e-rekammedis)", "frmRekamMedisElektronik.Fungsi", frmRekamMedisElektronik::Fungsi},
        {R"(\printvb\bridging)", "frmBridging.Fungsi", frmBridging::Fungsi},
        {R"(\printvb\pmkp)", "frmPmkp.pmkp", frmPmkp::pmkp},
    };
}

} // namespace app
