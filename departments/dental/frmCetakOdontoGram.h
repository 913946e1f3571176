#pragma once
// The print preview of the dental chart: the template crOdontoGram with the
// patient's header data and the chart picture captured from the chart window.
// The window keeps its default instance: a second print of the same chart
// while it is open takes the new picture into the same preview; a print of
// another visit, patient or stored chart loads the preview anew, so its texts
// and its picture always belong to one patient. Closing it deletes the
// picture file.
#include "departments/report_window/ReportForm.h"

#include <QString>

namespace dental {

// What the chart window hands the preview.
struct PreviewTexts {
    QString visitKey; // the chart window's visit
    QString chartKey; // catatanodonto_t.norec of the stored chart the print checked
    QString nocm, tglDaftar, thn, kelas, jenisPasien;
};

// "I" for January up to "XII" for December.
QString romanMonth(int month);
// "Nomor: <nocm>/RSUD/<month in Roman numerals>/<yyyy>".
QString documentNumber(const QString& nocm, const QDate& today);

class frmCetakOdontoGram : public report_window::ReportForm {
    Q_OBJECT
public:
    frmCetakOdontoGram();
    static frmCetakOdontoGram& instance();

    // Shows the preview of the stored chart texts.chartKey with the picture
    // file. A preview already open on the same visit, patient and chart only
    // takes the new picture; any other is loaded again.
    void Tampilkan(const PreviewTexts& texts, const QString& picturePath);

    // What the open preview was loaded for (empty before the first load).
    const PreviewTexts& shown() const { return shown_; }

protected:
    void Form_Unload() override;

private:
    QString picturePath_;
    PreviewTexts shown_;
};

} // namespace dental
