#pragma once
// The histopathology result of one laboratory service line
// (crHasilLabHispatologi) and the specimen label of a service line
// (Cr_cetakLabelPenunjang), two print methods of one window. Each request
// works on a window of its own, so a window holds one of the two documents
// and its buttons act on that one.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmExpertiseLaboratoriumHistopatologi : public report_window::ReportForm {
    Q_OBJECT
public:
    frmExpertiseLaboratoriumHistopatologi();

    // strNorec: the service line's norec. User: not read. view: exactly
    // "false" prints on the printer of "HasilLaboratoriumHispatologi",
    // anything else previews. A line without a result prints nothing.
    void Cetak(QString& strNorec, QString& User, QString& view);

    // The label of the service line strNorec: the patient, the registration
    // and record numbers, each also as Code 39, the examination and its
    // times. view: exactly "false" prints on the printer of
    // "PemerisaanPenunjang". A key that names no service line prints nothing.
    void cetakLabelPemeriksaan(QString& strNorec, QString& view);
};
