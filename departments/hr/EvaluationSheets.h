#pragma once
// The two evaluation sheets of one training plan: the speaker evaluation with
// fourteen scores and the organiser evaluation with seven. A plan number that
// names no enabled plan prints nothing ("Data tidak ditemukan"); a plan
// without an evaluation prints its sheet with the texts of no evaluation.
#include "departments/report_window/ReportForm.h"

#include <QString>
#include <QStringList>

namespace hr {

// What differs between the two sheets.
struct EvaluationSheet {
    QString designer;
    QString evaluationTable;
    QString scoreTable;
    QString scoreLink;
    QStringList scores; // in binding order
    bool speakerSheet;  // suggestions and speaker, else the topic
};

class EvaluationForm : public report_window::ReportForm {
    Q_OBJECT
protected:
    EvaluationForm();
    void printSheet(const EvaluationSheet& sheet, const QString& view, const QString& noPlanning);
};

} // namespace hr

class frmEvaluasiNarasumber : public hr::EvaluationForm {
    Q_OBJECT
public:
    void Cetak(QString& view, QString& noPlanning);
};

class frmEvaluasiPenyelenggara : public hr::EvaluationForm {
    Q_OBJECT
public:
    void Cetak(QString& view, QString& noPlanning);
};
