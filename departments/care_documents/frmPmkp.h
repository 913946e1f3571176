#pragma once
// The patient-safety router (route "\printvb\pmkp"): the safety censuses and the incident report.
#include <QByteArray>
#include <QString>

class frmPmkp {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray pmkp(const QString& QueryText);
};
