#pragma once
// The pharmacy router (route "\printvb\farmasi"): the pharmacy reports, the
// queue ticket, the delegation form and the drug labels, by its action table.
#include <QByteArray>
#include <QString>

class FormFarmasi {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray Farmasi(const QString& QueryText);
};
