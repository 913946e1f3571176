#pragma once
// The accounting router (route "\printvb\akuntansi"): the daily revenue,
// guarantor, posted, reversal and administration-fee journals and their
// details, by its action table.
#include <QByteArray>
#include <QString>

class frmAkuntansi {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray akuntansi(const QString& QueryText);
};
