#pragma once
// The older registration print window: a simpler twin of the registration
// print window with eleven print methods on the same templates, but for the
// identity label (Cr_cetakLabel) and the summary list
// (Cr_cetakSummaryListLama), which are sheets of its own. No route reaches it.
// The printer list is filled but nothing is preselected, and the print
// button refuses an empty choice without storing what it used.
//
// The methods live in two files: frmCRLabelFarmasi.cpp (slips, tracer,
// eligibility letter, service slips) and frmCRLabelFarmasiSheets.cpp
// (card, labels, summary, admission and consent sheets).
#include "departments/report_window/ReportForm.h"

#include <QString>

#include <optional>

class frmCRLabelFarmasi : public report_window::ReportForm {
    Q_OBJECT
public:
    enum Slot {
        BuktiPendaftaran,               // Cr_cetakBuktiPendaftaran
        LabelTracer,                    // Cr_cetakLabelTracer
        CetakSJP,                       // crCetakSJP
        BuktiLayanan,                   // Cr_cetakbuktilayanan
        BuktiLayananRuangan,            // Cr_cetakbuktilayananruangan
        BuktiLayananRuanganPerTindakan, // Cr_cetakbuktilayananruanganpertindakan
        KartuPasien,                    // Cr_cetakKartuPasien
        Label,                          // Cr_cetakLabel
        SummaryList,                    // Cr_cetakSummaryListLama
        RMKcb,                          // Cr_cetakRMKcb
        LembarGC,                       // Cr_cetakLembarGC
    };

    frmCRLabelFarmasi();

    // strNorec is a registration number (pasiendaftar_t.noregistrasi)
    // everywhere but in cetakSummaryList, where it is a record number.
    // Failures end these quietly, except where said otherwise.
    void cetakBuktiPendaftaran(QString& strNorec, QString& view);
    void cetakTracer(QString& strNorec, QString& view);
    void cetakSep(QString& strNorec, QString& view);
    void cetakBuktiLayanan(QString& strNorec, QString& strIdPegawai, QString& view);
    // These two show the message box "error" on a failure.
    void cetakBuktiLayananRuangan(QString& strNorec, QString& strIdPegawai, QString& strIdRuangan,
                                  QString& view);
    void cetakBuktiLayananRuanganPerTindakan(QString& strNorec, QString& strIdPegawai, QString& strIdRuangan,
                                             QString& strIdTindakan, QString& view);
    void cetakKartuPasien(QString& strNocm, QString& strNamaPasien, QString& strTglLahir, QString& strJk,
                          QString& view);
    // labelCopies(qty) sheets of four labels.
    void cetakLabelPasien(QString& strNorec, QString& view, QString& qty);
    // Shows the error number and description on a failure.
    void cetakSummaryList(QString& strNorec, QString& view);
    void cetakLembarMasuk(QString& strNorec, QString& view);
    void cetakPersetujuan(QString& strNorec, QString& view);

    // The identity label's row count from `qty`: v the leading number (0
    // without one); 1 when v - 1 is 0, else k = v - 1 rounded half to even
    // and k + 1 when k is at least 1, else 1. Empty above 32767.
    static std::optional<int> labelCopies(const QString& qty);

private:
    platform::report::Report& beginDocument(const QString& templateName, Slot slot);
    void finishDocument(platform::report::Report& report, const QString& view, const QString& printKey);
    // The two unit slips; strIdTindakan empty for the slip of every product.
    void printUnitSlip(const QString& templateName, Slot slot, const QString& printKey,
                       const QString& strNorec, const QString& strIdPegawai, const QString& strIdRuangan,
                       const QString& strIdTindakan, const QString& view);
};
