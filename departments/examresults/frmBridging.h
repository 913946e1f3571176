#pragma once
// The examination-results router (route "\printvb\bridging"): the PACS order
// and result files and the result documents of radiology and the laboratory,
// by its action table.
#include <QByteArray>
#include <QString>

class frmBridging {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray Fungsi(const QString& QueryText);

    // The PACS file writer. mode exactly "order": one order file per item of
    // the order norecKey (strukorder_t.norec); any other mode: the result file
    // of the service line norecKey (pelayananpasien_t.norec) under the
    // accession number accessionNo. Each file is staged in the PacsFolder and
    // then copied into the folder of settingdatafixed_m 1223 (orders) or 1224
    // (results). Tells its outcome like a print call: delivered when every
    // file reached its folder.
    static void kirimFilePacs(QString& mode, QString& norecKey, QString& accessionNo);
};
