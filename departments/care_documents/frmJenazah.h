#pragma once
// The mortuary router (route "\printvb\jenazah"): the death certificate, the body hand-over letter and the
// body-care request.
#include <QByteArray>
#include <QString>

class frmJenazah {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray Fungsi(const QString& QueryText);
};
