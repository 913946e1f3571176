#pragma once
// The billing-accounts route ("\printvb\tata-rekening"): a stub that knows
// the action "cetak", which prints nothing, and answers any other action with
// an error status. It never touches the shared database connection.
#include <QByteArray>
#include <QString>

class frmTataRekening {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray TataRekening(const QString& QueryText);
};
