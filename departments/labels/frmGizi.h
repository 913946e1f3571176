#pragma once
// The nutrition router (route "\printvb\gizi"): the connection probe and the
// diet labels of a list of diet order lines.
#include <QByteArray>
#include <QString>

class frmGizi {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray gizi(const QString& QueryText);
};
