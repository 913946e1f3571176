/*
 * Tests openFileDialog in its three modes. When unattended (the offscreen platform) it answers as
 * if Cancel were pressed and logs the question. A callback set with setFileDialogAnswer answers in
 * place of the operator. With setForceInteractive it shows a real modal QFileDialog, which the
 * fixture drives from a timer inside the dialog's own event loop. The fixture gathers Qt log
 * messages in g_logged and resets the callback and the forced mode after each test.
 */
#include "platform/desktop/FileDialog.h"
#include "platform/desktop/MessageBox.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform::desktop;

namespace {

// A global, because qInstallMessageHandler takes a plain function pointer that cannot capture
// state.
QStringList g_logged;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    g_logged << text;
}

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_logged.clear();
        // The previous handler is kept so TearDown can put it back and later tests log normally.
        previous = qInstallMessageHandler(keepMessage);
    }
    void TearDown() override {
        qInstallMessageHandler(previous);
        setFileDialogAnswer({});
        setForceInteractive(false);
    }
    // Runs `act` on the dialog once it is shown modally, from inside its own loop.
    QString openAndThen(const std::function<void(QFileDialog*)>& act, const QString& directory,
                        const QString& filter = "Gambar (*.jpg *.png)", const QString& defaultSuffix = {}) {
        // openFileDialog blocks until the dialog closes, so step runs from the dialog's nested
        // event loop. It retries every 10 ms, up to 300 times (about 3 s), until the dialog is the
        // active modal widget.
        int attempts = 0;
        std::function<void()> step = [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (++attempts < 300) QTimer::singleShot(10, step);
                return;
            }
            shownTitle = dialog->windowTitle();
            act(dialog);
        };
        // Scheduled before the blocking call, so the first attempt fires once that call's event
        // loop is running.
        QTimer::singleShot(0, step);
        return openFileDialog("Pilih foto", directory, filter, defaultSuffix);
    }
    QtMessageHandler previous = nullptr;
    QString shownTitle;
};

} // namespace

TEST_F(FileDialogTest, UnattendedAnswersCancelAndLogsTheQuestion) {
    // The offscreen platform the tests run on is what makes the run unattended.
    ASSERT_TRUE(unattended());
    // An empty string stands for Cancel.
    EXPECT_EQ(openFileDialog("Pilih foto", "/tmp", "Gambar (*.jpg)"), QString());
    ASSERT_EQ(g_logged.size(), 1);
    EXPECT_TRUE(g_logged.first().contains("file dialog")) << g_logged.first().toStdString();
    EXPECT_TRUE(g_logged.first().contains("Pilih foto"));
    EXPECT_TRUE(g_logged.first().contains("Cancel"));
    // The unattended answer must not leave a visible dialog behind.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QFileDialog*>(w) && w->isVisible());
}

TEST_F(FileDialogTest, TheSeamAnswersInPlaceOfTheOperator) {
    QCoreApplication::setApplicationName("printvb-test-app");
    QString title, directory, filter;
    setFileDialogAnswer([&](const QString& t, const QString& d, const QString& f) {
        title = t;
        directory = d;
        filter = f;
        return QString("/data/foto.jpg");
    });
    EXPECT_EQ(openFileDialog("Pilih foto", "/data", "Gambar (*.jpg)"), "/data/foto.jpg");
    EXPECT_EQ(title, "Pilih foto");
    EXPECT_EQ(directory, "/data");
    EXPECT_EQ(filter, "Gambar (*.jpg)");
    EXPECT_EQ(openFileDialog(), "/data/foto.jpg");
    // Called with no arguments, the title becomes the application's name, which is why the name
    // was set first.
    EXPECT_EQ(title, "printvb-test-app"); // no title: the application's name
    // Answers from the callback do not log anything.
    EXPECT_TRUE(g_logged.isEmpty());

    setFileDialogAnswer([](const QString&, const QString&, const QString&) { return QString(); });
    EXPECT_EQ(openFileDialog("Pilih foto"), QString()); // the operator cancelled
}

TEST_F(FileDialogTest, InteractiveShowsADialogThatReturnsTheChosenFileOrNothingOnCancel) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString photo = dir.filePath("foto.png");
    {
        QFile f(photo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("png");
    }
    setForceInteractive(true);
    bool wasModal = false;
    const QString chosen = openAndThen(
        [&](QFileDialog* dialog) {
            wasModal = dialog->isModal();
            dialog->selectFile(photo);
            // Called through a QDialog pointer; accept is virtual, so the file dialog's own
            // handling still runs and commits the selected file.
            static_cast<QDialog*>(dialog)->accept(); // as the Open button does
        },
        dir.path());
    EXPECT_EQ(chosen, photo);
    EXPECT_EQ(shownTitle, "Pilih foto");
    EXPECT_TRUE(wasModal);

    // A rejected dialog returns an empty string, just like the unattended Cancel.
    EXPECT_EQ(openAndThen([](QFileDialog* dialog) { dialog->reject(); }, dir.path()), QString());
}

TEST_F(FileDialogTest, ADefaultSuffixCompletesATypedNameAndTheFilterIsOffered) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString list = dir.filePath("so.txt");
    {
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a,b");
    }
    setForceInteractive(true);
    QStringList filters;
    QString suffix;
    const QString chosen = openAndThen(
        [&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            // Typed as "so" with no extension; the default suffix "txt" turns it into the so.txt
            // that was written above.
            dialog->selectFile("so"); // typed without its extension
            static_cast<QDialog*>(dialog)->accept();
        },
        dir.path(), "Apps (*.txt);;All files (*.*)", "txt");
    EXPECT_EQ(filters, QStringList({"Apps (*.txt)", "All files (*.*)"}));
    EXPECT_EQ(suffix, "txt");
    EXPECT_EQ(chosen, list);
}
