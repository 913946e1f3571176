#pragma once
// The medical-record router (route "\printvb\rekammedis"): the medical resumes and the daily inpatient
// census.
#include <QByteArray>
#include <QString>

class frmRekamMedis {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray Fungsi(const QString& QueryText);
};
