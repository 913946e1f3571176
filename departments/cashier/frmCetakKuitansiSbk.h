#pragma once
// The SBK receipt: proof of money the cashier paid out against a struk,
// printed on the patient receipt's template.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakKuitansiSbk : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakKuitansiSbk();

    // strNoSbk: the SBK number. jumlahCetak and STD are accepted and not read.
    // strIdPegawai: login name of the user who prints, printed as given.
    void CetakUlangJenisKuitansi(QString& strNoSbk, short& jumlahCetak, QString& strIdPegawai, QString& STD,
                                 QString& view);
};
