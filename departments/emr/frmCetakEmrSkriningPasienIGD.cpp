#include "departments/emr/frmCetakEmrSkriningPasienIGD.h"

using namespace emr;

namespace {

// The standard rule, unchanged: a datetime item prints its date only.
const FilledForm kForm = {
    .templateName = QStringLiteral("crEmrSkriningPasienIGD"),
    .items = {.formIds = {210072}},
};

} // namespace

frmCetakEmrSkriningPasienIGD::frmCetakEmrSkriningPasienIGD() : FilledWindow(kPenolakanKey) {}

void frmCetakEmrSkriningPasienIGD::Cetak(QString& nocm, QString& emr, QString& view) {
    printForm(kForm, nocm, emr, view);
}
