#pragma once
// The registration print window: one window per request, holding a template
// slot per document; each print method fills its template, makes it the
// window's current report and prints it on its job kind's printer or leaves
// the window open as a preview. The printer list is preselected from the
// per-user store, and the print button refuses an empty choice and stores
// the printer it used there.
//
// The print methods live in one file per document family:
// RegistrationSlips.cpp, TracerSlip.cpp, EligibilityLetters.cpp,
// ServiceSlips.cpp, IdentityLabel.cpp. A further method takes the slot of
// its template from Slot and the window steps from beginDocument().
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmCetakPendaftaran : public report_window::ReportForm {
    Q_OBJECT
public:
    // One slot per template of the window, in the order of the window's
    // template list.
    enum Slot {
        BuktiPendaftaran,                     // Cr_cetakBuktiPendaftaran
        LabelTracer,                          // Cr_cetakLabelTracer
        CetakSJP,                             // crCetakSJP
        CetakSEP,                             // crCetakSEP
        BuktiLayanan,                         // Cr_cetakbuktilayanan
        BuktiDental,                          // Cr_cetakbuktidental
        BuktiLayananRuangan,                  // Cr_cetakbuktilayananruangan
        KartuPasien,                          // Cr_cetakKartuPasien
        Label3,                               // Cr_cetakLabel_3
        LabelFoto,                            // Cr_cetakLabelFoto
        SummaryList,                          // Cr_cetakSummaryList
        HeaderTriage,                         // Cr_cetakHeaderTriage
        RMKcb,                                // Cr_cetakRMKcb
        LembarGC,                             // Cr_cetakLembarGC
        BuktiLayananRuanganPerTindakan,       // Cr_cetakbuktilayananruanganpertindakan
        BuktiLayananRuanganPerTindakanJasa,   // Cr_cetakbuktilayananruanganpertindakanJasa
        BuktiLayananRuanganBedah,             // Cr_cetakbuktilayananruanganbedah
        BlangkoBpjs,                          // crCetakBlangkoBpjs
        LabelFotoGel,                         // Cr_cetakLabelFotoGel (adult wristband)
        LabelFotoGelBayi,                     // Cr_cetakLabelFotoGel (baby wristband)
    };

    frmCetakPendaftaran();

    // Registration slip of registration strNorec (pasiendaftar_t.noregistrasi),
    // Petugas the operator ("-" when empty). Printer "BuktiPendaftaran".
    void cetakBuktiPendaftaran(QString& strNorec, QString& Petugas, QString& view);
    // The online registration slip: always previewed (view becomes "true");
    // noReservasi is not read.
    void cetakBuktiPendaftaranOnlines(QString& strNorec, QString& view, QString& noReservasi);

    // Tracer slip of registration strNorec with the last outpatient visit and
    // inpatient stay of patient nocm (pasien_m.nocm). Printer "Tracer1".
    void cetakTracer(QString& strNorec, QString& nocm, QString& view);

    // Eligibility letter (older layout) headed by the profile kdProfile. Printer "CetakSep".
    void cetakSep(QString& strNorec, QString& kdProfile, QString& view);
    // Eligibility letter (newer layout). Printer "CetakSep".
    void cetakSepNew(QString& strNorec, QString& view);

    // Service slips; strIdPegawai is the officer's pegawai_m.id.
    void cetakBuktiLayanan(QString& strNorec, QString& strIdPegawai, QString& view);
    void cetakBuktiDental(QString& strNorec, QString& strIdPegawai, QString& nocm, QString& view);
    // strIdRuangan: a unit id, "ORDERRADIOLOGI" + a visit norec, or empty for every unit.
    void cetakBuktiLayananRuangan(QString& strNorec, QString& strIdPegawai, QString& strIdRuangan,
                                  QString& view);
    // strNorec: service-line norecs joined by "|"; strruangan is not read.
    void cetakBuktiLayananNorec_apd(QString& strNorec, QString& strIdPegawai, QString& strruangan, QString& view);

    // Identity label of registration strNorec; qty is not read. Printer "LabelPasien".
    void cetakLabelPasien(QString& strNorec, QString& view, QString& qty);
    // The template patient card without patient data; only view is read. Printer "KartuPasien".
    void cetakKartuPasien(QString& strNocm, QString& strNamaPasien, QString& strTglLahir, QString& strJk,
                          QString& view);

protected:
    // Steps 1 and 2 of every print method: release the default instance and
    // make a fresh instance of the slot's template the current report.
    platform::report::Report& beginDocument(const QString& templateName, Slot slot);
    // The view rule on the current report and, at the normal end, the mouse
    // pointer back to its default.
    void finishDocument(platform::report::Report& report, const QString& view, const QString& printKey);

private:
    // The service slips' officer text: the upper-cased name of employee
    // strIdPegawai, "-" when there is none or it has no name.
    static QString officerText(const QString& strIdPegawai);
    // Whether a registration with this number exists.
    static bool registrationExists(const QString& noregistrasi);
};
