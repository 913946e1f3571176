#pragma once
// The EMR route "\printvb\e-rekammedis": the action and up to four values
// from the query text, one print call of an EMR window, the JSON reply.
#include <QByteArray>
#include <QString>

class frmRekamMedisElektronik {
public:
    static QByteArray Fungsi(const QString& QueryText);
};
