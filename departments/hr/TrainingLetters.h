#pragma once
// The four letters of one training plan (strukplanning_t by its noplanning):
// the invitation to the participants, the duty letter, the request to the
// speaker and the request for a master of ceremonies and documentation. They
// run one procedure (TrainingLetter::printLetter) with their own query and
// template objects.
#include "departments/report_window/ReportForm.h"

#include <QDate>
#include <QString>

#include <functional>

namespace service::db {
class Recordset;
}

namespace hr {

// The printer job kind of every training document.
inline const QString kKeyPasienDaftar = QStringLiteral("PasienDaftar");

// The letterhead of the training documents: the government's and the
// hospital's names, the address and the contact line.
void fillLetterhead(platform::report::Report& report);

// What the first row of a letter's query gives its texts.
struct LetterDates {
    QDate today;
    QDate start; // invalid when the plan has none
    QDate end;
};

class TrainingLetter : public report_window::ReportForm {
    Q_OBJECT
protected:
    TrainingLetter();

    using Fill = std::function<void(platform::report::Report&, const LetterDates&, const service::db::Recordset&)>;
    // Releases the default instance, runs `sql` with the plan number on Rs1,
    // stops with "Data tidak ditemukan" when no enabled plan gives a row,
    // else hands the query to a fresh `designer`, lets `fill` set its objects
    // from the first row and prints ("false") or previews.
    void printLetter(const QString& view, const QString& noPlanning, const QString& designer, const QString& sql,
                     const Fill& fill);
};

} // namespace hr

class frmUndanganPesertaPelatihan : public hr::TrainingLetter {
    Q_OBJECT
public:
    void Cetak(QString& view, QString& noPlanning);
};

class frmSuratTugas : public hr::TrainingLetter {
    Q_OBJECT
public:
    void Cetak(QString& view, QString& noPlanning);
};

class frmSuratPermohonanNarasumber : public hr::TrainingLetter {
    Q_OBJECT
public:
    void Cetak(QString& view, QString& noPlanning);
};

// The request for a master of ceremonies and documentation (the window's
// name is the hospital's, spelled as its callers know it).
class frmSurafrmSuratPermohonanDokumentasitPermohonanNarasumber : public hr::TrainingLetter {
    Q_OBJECT
public:
    void Cetak(QString& view, QString& noPlanning);
};
