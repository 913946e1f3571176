#include "departments/registration/frmFoto.h"

#include "departments/report_window/CallOutcome.h"
#include "platform/desktop/FileDialog.h"
#include "platform/desktop/Folders.h"
#include "service/db/Koneksi.h"
#include "service/db/WriteTransaction.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>

namespace {

const QString kWindow = QStringLiteral("frmFoto");
const QString kNotStored = QStringLiteral("Foto tidak disimpan");

QString notStored(const QString& why) {
    // The reply names the outcome only; the detail goes to the log.
    qWarning().noquote() << kWindow << "photo not stored:" << why;
    report_window::markNotDelivered(kNotStored, kWindow);
    return {};
}

} // namespace

QString frmFoto::LoadForm(QString& strNoRM, QString& strUrl, QString& view) {
    Q_UNUSED(strUrl);
    Q_UNUSED(view);
    try {
        // No patient, no dialog: the operator is never asked for a photo that cannot be stored.
        if (strNoRM.isEmpty()) return notStored(QStringLiteral("tanpa pasien"));
        const service::db::Recordset patient = service::db::OpenRecordset(
            QStringLiteral("SELECT id FROM pasien_m WHERE id::text = $1"), {strNoRM});
        if (patient.Eof()) return notStored(QStringLiteral("pasien ") + strNoRM + QStringLiteral(" tidak ada"));
        const QVariant patientId = patient.Fields("id");

        const QString path = platform::desktop::openFileDialog(QStringLiteral("Open Image File...."), {},
                                                               QStringLiteral("Image Files (*.jpeg *.jpg)"));
        if (path.isEmpty()) return notStored(QStringLiteral("dibatalkan"));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return notStored(QStringLiteral("berkas tidak terbaca"));
        const QByteArray bytes = file.readAll();
        if (QImage::fromData(bytes).isNull()) return notStored(QStringLiteral("bukan gambar"));

        // The copy is written whole or not at all, and only kept once the row holds the photo.
        QSaveFile copy(QDir(platform::desktop::driveRoot()).filePath(QStringLiteral("tmp_tarnels.jpg")));
        if (!copy.open(QIODevice::WriteOnly)) return notStored(QStringLiteral("salinan tidak dapat ditulis"));

        const service::db::WriteResult stored =
            service::db::WriteTransaction()
                .add(QStringLiteral("UPDATE pasien_m SET foto = $1 WHERE id = $2"), {bytes, patientId}, 1)
                .run();
        if (!stored.committed) {
            copy.cancelWriting();
            return notStored(stored.reason);
        }
        // The copy is what the row holds now, read back from it.
        const service::db::Recordset back =
            service::db::OpenRecordset(QStringLiteral("SELECT foto FROM pasien_m WHERE id = $1"), {patientId});
        const QByteArray storedBytes = back.Eof() ? QByteArray() : back.Fields("foto").toByteArray();
        if (copy.write(storedBytes) != storedBytes.size() || !copy.commit())
            return notStored(QStringLiteral("salinan tidak dapat ditulis"));
        report_window::markDelivered();
        return QStringLiteral("DONE");
    } catch (const std::exception& error) {
        return notStored(report_window::describeError(error));
    }
}
