#pragma once
// The service-reports router (route "\printvb\laporanPelayanan"): the
// register, reservation, volume and revenue reports of management, by its
// action table.
#include <QByteArray>
#include <QString>

class frmLaporanPelayanan {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray laporanPelayanan(const QString& QueryText);
};
