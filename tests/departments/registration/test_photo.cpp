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

#include <csignal>

#include <sys/resource.h>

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

// The copy file as it stands, "no copy" when there is no readable file.
QByteArray copyFile(const QString& path) {
    QFile copy(path);
    return copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray("no copy");
}

// Files written by this process may not grow past `bytes` while it lives: a
// disk that fills up as the copy is written.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit before_{};
    void (*previousSignal_)(int) = nullptr;
};

// Whatever fails, the reply says what the patient's row holds: a failed
// write leaves the row and the copy as they were, a copy that cannot be
// written before the store stores nothing, and a copy that cannot take its
// name after the store says the photo was stored.
TEST_F(PatientPhoto, TheReplyMatchesWhatTheRowHolds) {
    const QString copyPath = QDir(platform::desktop::driveRoot()).filePath("tmp_tarnels.jpg");
    const QByteArray green = jpeg(Qt::green), yellow = jpeg(Qt::yellow);
    ASSERT_GT(green.size(), 64);
    const QString greenFile = writeFile(dir.filePath("hijau.jpg"), green);
    const QString yellowFile = writeFile(dir.filePath("kuning.jpg"), yellow);
    QFile::remove(copyPath);

    const auto store = [&](const QString& file) {
        nextCall();
        platform::desktop::setFileDialogAnswer(
            [file](const QString&, const QString&, const QString&) { return file; });
        QString patient = "3", url, view = "false";
        const QString result = frmFoto::LoadForm(patient, url, view);
        platform::desktop::setFileDialogAnswer({});
        return result;
    };

    // A working store first: the row and the copy hold green.
    ASSERT_EQ(store(greenFile), "DONE");
    ASSERT_EQ(storedPhoto(3), green);
    ASSERT_EQ(copyFile(copyPath), green);

    // The database refuses the write.
    service::db::ExecuteCommand(R"sql(
CREATE FUNCTION refuse_photo() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN RAISE EXCEPTION 'foto ditolak'; END $$
)sql");
    service::db::ExecuteCommand("CREATE TRIGGER refuse_photo BEFORE UPDATE OF foto ON pasien_m "
                                "FOR EACH ROW EXECUTE FUNCTION refuse_photo()");
    EXPECT_EQ(store(yellowFile), "");
    service::db::ExecuteCommand("DROP TRIGGER refuse_photo ON pasien_m");
    service::db::ExecuteCommand("DROP FUNCTION refuse_photo()");
    EXPECT_FALSE(outcome().delivered);
    EXPECT_EQ(outcome().reason, "Foto tidak disimpan");
    EXPECT_EQ(storedPhoto(3), green);
    EXPECT_EQ(copyFile(copyPath), green);

    // The disk fills up while the copy is written: nothing is stored.
    {
        const FileSizeLimit full(64);
        EXPECT_EQ(store(yellowFile), "");
    }
    EXPECT_FALSE(outcome().delivered);
    EXPECT_EQ(outcome().reason, "Foto tidak disimpan");
    EXPECT_EQ(storedPhoto(3), green);
    EXPECT_EQ(copyFile(copyPath), green);

    // The copy's name is taken by a folder: the row holds yellow, and the
    // reply says so and that the copy was not written.
    ASSERT_TRUE(QFile::remove(copyPath));
    ASSERT_TRUE(QDir().mkpath(copyPath + "/isi"));
    EXPECT_EQ(store(yellowFile), "");
    EXPECT_FALSE(outcome().delivered);
    EXPECT_EQ(outcome().reason, "Foto disimpan; salinan foto tidak ditulis");
    EXPECT_EQ(storedPhoto(3), yellow);
    QDir(copyPath).removeRecursively();

    // No half-written copy is left beside the copy's name.
    const QStringList left =
        QDir(platform::desktop::driveRoot()).entryList({"tmp_tarnels.jpg.*"}, QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
}

} // namespace
} // namespace registrationsheets
