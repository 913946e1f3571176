#pragma once
// The HR router (route "\printvb\sdm"): the letters and evaluation sheets of
// one training plan, by its action table.
#include <QByteArray>
#include <QString>

class frmSdm {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray Fungsi(const QString& QueryText);
};
