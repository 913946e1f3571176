#pragma once
// The dental-chart window of an outpatient visit: the patient header, the
// odontogram the dentist marks with the mouse, the condition options with
// their legend, the note, the examination date and the buttons that save and
// print the chart. It is the one window a request leaves open: it keeps
// working between requests, and a later request for another visit loads that
// visit into the same window.
#include "departments/dental/OdontogramModel.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dental {

// The chart picture: draws the model and turns mouse-ups into the two click
// handlers.
class ChartPicture : public QWidget {
    Q_OBJECT
public:
    ChartPicture(OdontogramModel& model, QWidget* parent);
    // A mouse-up at a point of the picture, in pixels (what a real click does).
    void clickAt(QPoint pixel, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    OdontogramModel& model_;
};

class frmDiagramOdonto : public QWidget {
    Q_OBJECT
public:
    // The default instance, made and started on first use.
    static frmDiagramOdonto& instance();
    // The default instance when one lives, else nullptr.
    static frmDiagramOdonto* existing();
    ~frmDiagramOdonto() override;

    // Fills the header for the visit and shows the patient's latest chart.
    // Returns the reason when there is nothing to show (the visit is not
    // found, a number is not a number); empty when the visit was loaded.
    QString LoadDataPasien(const QString& norec_apd, const QString& dokter, const QString& IdUser);
    void subLoadDetailCatatanOdonto();

    // The buttons and the F1 key.
    void cmdSimpan_Click();
    void cmdCetakOdonto_Click();
    void cmdTutup_Click();
    // Writes the chart picture into tempbitmap.bmp in the application folder.
    bool CaptureChart();
    static QString bitmapPath();

    // For the desktop and the tests.
    OdontogramModel& model() { return model_; }
    ChartPicture& picDiagramOdondo() { return *picDiagramOdondo_; }
    QLineEdit& field(const char* name) const;
    QLineEdit& txtKeterangan() { return *txtKeterangan_; }
    QDateEdit& dtpTglPeriksa() { return *dtpTglPeriksa_; }
    QRadioButton& optAksi(int i) { return *optAksi_.at(i); }
    QCheckBox& chkShowHideGigiHilang() { return *chk_; }
    QString VisitKey() const { return visitKey_; }
    QString PatientNocm() const { return patientNocm_; }
    QString ChartKey() const { return chartKey_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmDiagramOdonto();
    void buildControls();
    void Form_Load();
    void clearHeader();

    OdontogramModel model_;
    QString visitKey_, patientNocm_, chartKey_;
    qint64 doctorId_ = 0, userId_ = 0;
    bool loading_ = false;

    QGroupBox *Frame1_ = nullptr, *Frame2_ = nullptr, *Frame3_ = nullptr, *Frame4_ = nullptr;
    ChartPicture* picDiagramOdondo_ = nullptr;
    QLineEdit* txtKeterangan_ = nullptr;
    QDateEdit* dtpTglPeriksa_ = nullptr;
    QCheckBox* chk_ = nullptr;
    QPushButton *cmdCetakOdonto_ = nullptr, *cmdSimpan_ = nullptr, *cmdTutup_ = nullptr;
    std::array<QRadioButton*, ActionCount> optAksi_{};

    static QPointer<frmDiagramOdonto> instance_;
};

} // namespace dental
