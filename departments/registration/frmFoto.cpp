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
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString kWindow = QStringLiteral("frmFoto");
const QString kNotStored = QStringLiteral("Foto tidak disimpan");
const QString kStoredNotCopied = QStringLiteral("Foto disimpan; salinan foto tidak ditulis");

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

        // The copy is written whole under a name of its own before the row
        // changes, and takes the copy's name only once the row holds the
        // photo: a copy that cannot be written stores nothing, and the copy
        // file never shows a photo the row does not hold.
        const QString copyPath =
            QDir(platform::desktop::driveRoot()).filePath(QStringLiteral("tmp_tarnels.jpg"));
        QTemporaryFile pending(copyPath + QStringLiteral(".XXXXXX"));
        if (!pending.open() || pending.write(bytes) != bytes.size() || !pending.flush())
            return notStored(QStringLiteral("salinan tidak dapat ditulis: ") + pending.errorString());
        pending.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                               QFileDevice::ReadOther);
        pending.close();

        const service::db::WriteResult stored =
            service::db::WriteTransaction()
                .add(QStringLiteral("UPDATE pasien_m SET foto = $1 WHERE id = $2"), {bytes, patientId}, 1)
                .run();
        if (!stored.committed) return notStored(stored.reason);
        // The row holds the photo now; what can still fail is the copy's
        // name, and the reply says so rather than that nothing was stored.
        if (std::rename(QFile::encodeName(pending.fileName()).constData(),
                        QFile::encodeName(copyPath).constData()) != 0) {
            const int why = errno;
            qWarning().noquote() << kWindow << "photo stored, copy not written:" << std::strerror(why);
            report_window::markNotDelivered(kStoredNotCopied, kWindow);
            return {};
        }
        pending.setAutoRemove(false);
        report_window::markDelivered();
        return QStringLiteral("DONE");
    } catch (const std::exception& error) {
        return notStored(report_window::describeError(error));
    }
}
