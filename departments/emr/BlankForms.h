#pragma once
// The ten blank consent and procedure forms: the hospital letterhead and one
// patient's identity are their only data, the rest is their templates' own.
// They are one procedure (BlankFormWindow::printBlank); each window's row of
// the member table in BlankForms.cpp says what it adds or leaves out.
#include "departments/emr_store/EmrWindow.h"

namespace emr {

struct BlankForm;

class BlankFormWindow : public EmrWindow {
    Q_OBJECT
protected:
    using EmrWindow::EmrWindow;
    void printBlank(const BlankForm& form, const QString& nocm, const QString& view);
};

} // namespace emr

// The general anaesthesia procedure form.
class frmCetakTindakanAnastesiUmum : public emr::BlankFormWindow {
    Q_OBJECT
public:
    frmCetakTindakanAnastesiUmum();
    void Cetak(QString& nocm, QString& view);
};

// The mechanical fixation (restraint) procedure form.
class frmCetakTindakanFiksasi : public emr::BlankFormWindow {
    Q_OBJECT
public:
    frmCetakTindakanFiksasi();
    void Cetak(QString& nocm, QString& view);
};

// The injection procedure form.
class frmCetakTindakanInjeksi : public emr::BlankFormWindow {
    Q_OBJECT
public:
    frmCetakTindakanInjeksi();
    void Cetak(QString& nocm, QString& view);
};

// The electroconvulsive therapy procedure form.
class frmCetakTindakanECT : public emr::BlankFormWindow {
    Q_OBJECT
public:
    frmCetakTindakanECT();
    void Cetak(QString& nocm, QString& view);
};

// The refusal statement.
class frmCetakSuratPernyataanPenolakan : public emr::BlankFormWindow {
    Q_OBJECT
public:
    frmCetakSuratPernyataanPenolakan();
    void Cetak(QString& nocm, QString& view);
};

// The information-giving form.
class frmCetakPemberianInformasi : public emr::BlankFormWindow {
    Q_OBJECT
public:
    frmCetakPemberianInformasi();
    void Cetak(QString& nocm, QString& view);
};

// The patient's belongings letter.
class frmCetakSuratBarangMilikPasien : public emr::BlankFormWindow {
    Q_OBJECT
public:
    frmCetakSuratBarangMilikPasien();
    void Cetak(QString& nocm, QString& view);
};

// The discharge-planning needs form.
class frmCetakKebutuhanRencanaPulang : public emr::BlankFormWindow {
    Q_OBJECT
public:
    frmCetakKebutuhanRencanaPulang();
    void Cetak(QString& nocm, QString& view);
};

// The infusion procedure form.
class frmCetakTindakanInfus : public emr::BlankFormWindow {
    Q_OBJECT
public:
    frmCetakTindakanInfus();
    void Cetak(QString& nocm, QString& view);
};

// The catheter procedure form.
class frmCetakTindakanKateter : public emr::BlankFormWindow {
    Q_OBJECT
public:
    frmCetakTindakanKateter();
    void Cetak(QString& nocm, QString& view);
};
