#pragma once
// The test database, settings, letterhead and job recorder the tests of the
// mortuary, medical-record and patient-safety documents share.
#include "tests/support/department/DepartmentTestEnvironment.h"

namespace caredocs {

inline const testsupport::department::Printers kPrinters = {
    {"LaporanPasienPulang", "Lap-Pulang"},
    {"SuratPermohonanPelayananJenazah", "Jenazah-Permohonan"},
    {"SuratSerahTerimaJenazah", "Jenazah-SerahTerima"},
    {"SuratKeteranganMeninggal", "Jenazah-Kematian"},
    {"PasienDaftar", "Pasien-Daftar"},
    {"EMR-SuratPernyataanPenolakan", "Emr-Printer"},
};

class CareTest : public testsupport::department::DepartmentTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The one job a direct print sent; fails the test when there is not exactly one.
    const platform::printing::RecordedJob& onlyJob();
    // Deferred deletions of the request that just ended.
    static void endRequest();

    static testsupport::DbValues values;
};

using testsupport::department::expectTexts;
using testsupport::department::Texts;

} // namespace caredocs
