#pragma once
// The cashier router (route "\printvb\kasir"): receipts, bills, the
// fee-for-service and revenue reports, by its action table.
#include <QByteArray>
#include <QString>

class frmKasir {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray Kasir(const QString& QueryText);
};
