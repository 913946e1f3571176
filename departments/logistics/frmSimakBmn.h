#pragma once
// The asset route ("\printvb\simakbmn"): the connection probe and the
// state-asset export, by its action table.
#include <QByteArray>
#include <QString>

class frmSimakBmn {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray Fungsi(const QString& QueryText);
};
