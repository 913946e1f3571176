#pragma once
// The print preview of the dental chart: the template crOdontoGram with the
// patient's header data and the chart picture captured from the chart window.
// The window keeps its default instance: a second print while it is open
// takes the new picture into the same preview. Closing it deletes the
// picture file.
#include "departments/report_window/ReportForm.h"

#include <QString>

namespace dental {

// What the chart window hands the preview.
struct PreviewTexts {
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

    // Shows the preview of the latest chart of texts.nocm with the picture
    // file; a preview already open takes the new picture.
    void Tampilkan(const PreviewTexts& texts, const QString& picturePath);

protected:
    void Form_Unload() override;

private:
    QString picturePath_;
};

} // namespace dental
