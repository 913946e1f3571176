#pragma once
// The outpatient router (route "\formvb\rawat-jalan"): its one action opens
// the dental-chart window of a visit on the workstation.
#include <QByteArray>
#include <QString>

class frmRajal {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray RawatJalan(const QString& QueryText);

    // "form-odontogram": shows the chart window and loads the visit into it.
    static void FormOdontogram(const QString& norec_apd, const QString& dokter, const QString& IdUser);
};
