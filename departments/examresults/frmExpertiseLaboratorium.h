#pragma once
// The laboratory result of chosen service lines of one examination visit, on
// crHasillabHaji: one line per examined item with its result (marked "*" when
// inside the normal range of the patient's sex and age group), unit, normal
// value and memo, with the patient, the staff and the period from the
// registration to the result. No route prints it; it is called directly.
#include "departments/report_window/ReportForm.h"

#include <QDateTime>
#include <QString>

class frmExpertiseLaboratorium : public report_window::ReportForm {
    Q_OBJECT
public:
    frmExpertiseLaboratorium();

    // strNorec: the visit's norec (antrianpasiendiperiksa_t). jeniskelamin:
    // the sex id the normal values are chosen by. umur: the age number the age
    // groups are chosen by (empty counts as 0). User: not read. view: exactly
    // "false" prints on the printer of "ExpertiseRadiologi". norecpp: the
    // service lines, "'k1','k2'". Nothing matching prints nothing.
    void Cetak(QString& strNorec, QString& jeniskelamin, QString& umur, QString& User, QString& view,
               QString& norecpp);

    // The age number of `umur`: empty 0; a number to the nearest whole, a half
    // to the even one, -32768..32767; common::ComError 13 for no number, 6
    // outside the range.
    static short ageNumber(const QString& umur);
    // "<days, two digits at least> HH:mm:ss" from `start` to `end`, whole
    // seconds; "-" in front when the end lies before the start.
    static QString duration(const QDateTime& start, const QDateTime& end);
};
