#pragma once
// The remuneration router (route "\printvb\remun"): the closing report, the
// recaps and the detail lists of the staff's pay shares, by its action table.
#include <QByteArray>
#include <QString>

class frmRemun {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray Remun(const QString& QueryText);
};
