// The patient photo through the file-dialog seam, against the test database.
#include "departments/registration/frmFoto.h"
#include "platform/desktop/FileDialog.h"
#include "platform/desktop/Folders.h"
#include "service/db/Koneksi.h"
#include "tests/departments/registration/sheets_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

namespace registrationsheets {
namespace {

using PatientPhoto = SheetTest;

QByteArray storedPhoto(int patient) {
    const auto rs = service::db::OpenRecordset("SELECT foto FROM pasien_m WHERE id = $1", {patient});
    return rs.Eof() ? QByteArray("no row") : rs.Fields("foto").toByteArray();
}

QByteArray jpeg(Qt::GlobalColor colour) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST_F(PatientPhoto, StoredOnlyWhenEverythingWorks) {
    const QString copyPath = QDir(platform::desktop::driveRoot()).filePath("tmp_tarnels.jpg");
    const QByteArray red = jpeg(Qt::red), blue = jpeg(Qt::blue);
    const QString redFile = writeFile(dir.filePath("merah.jpg"), red);
    const QString blueFile = writeFile(dir.filePath("biru.jpg"), blue);
    const QString textFile = writeFile(dir.filePath("bukan.jpg"), "bukan gambar");
    struct Case {
        QString patient, answer; // answer: the file chosen, empty for Cancel
        bool stored, asked;
        QByteArray photoAfter;
    };
    const Case cases[] = {
        {"1", redFile, true, true, red},
        {"1", blueFile, true, true, blue}, // a second store replaces the first, copy too
        {"1", "", false, true, blue},      // Cancel
        {"1", textFile, false, true, blue}, // not an image
        {"99", redFile, false, false, {}},  // no such patient: nobody is asked
        {"", redFile, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.patient + "/" + c.answer).toStdString());
        nextCall();
        bool asked = false;
        platform::desktop::setFileDialogAnswer([&](const QString&, const QString&, const QString&) {
            asked = true;
            return c.answer;
        });
        QString patient = c.patient, url, view = "false";
        const QString result = frmFoto::LoadForm(patient, url, view);
        platform::desktop::setFileDialogAnswer({});
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(result, c.stored ? "DONE" : "");
        EXPECT_EQ(outcome().delivered, c.stored);
        if (!c.stored) EXPECT_EQ(outcome().reason, "Foto tidak disimpan");
        if (c.patient == "1") {
            EXPECT_EQ(storedPhoto(1), c.photoAfter);
            QFile copy(copyPath);
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
            EXPECT_EQ(copy.readAll(), c.photoAfter);
        }
    }
    EXPECT_TRUE(storedPhoto(2).isEmpty()); // nobody else's row changed
}

} // namespace
} // namespace registrationsheets
