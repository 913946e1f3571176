#pragma once
// The registration router (route "\printvb\Pendaftaran"): slips, tracer,
// eligibility letters, service slips, labels, the patient card, the
// registers and letters of the registration desk, and the launch of the
// outside radiology viewer, by its action table.
#include <QByteArray>
#include <QString>

class frmPendaftaran {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray Pendaftaran(const QString& QueryText);

    // Action "RIS": starts the browser of the radiology viewer with the
    // launch address of patient PID and view type VTYPE (RisViewer.cpp).
    static void RIS(QString& PID, QString& VTYPE);
};
