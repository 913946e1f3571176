/*
 * Tests messageBox and the unattended switch. In an offscreen run, each button set returns its
 * first button at once, and no box stays visible. The observer installed in SetUp records the
 * text, title and icon of every call, even unattended ones. setForceInteractive overrides
 * setUnattended. When interactive, a real modal QMessageBox appears and a timer clicks its No
 * button. TearDown removes the observer and clears both switches so they do not carry over to
 * other tests.
 */
#include "platform/desktop/MessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform::desktop;

namespace {

struct Seen {
    QString text, title;
    Icon icon = Icon::None;
    int count = 0;
};

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMessageBoxObserver([this](const QString& text, const QString& title, Icon icon) {
            seen.text = text;
            seen.title = title;
            seen.icon = icon;
            ++seen.count;
        });
    }
    void TearDown() override {
        setMessageBoxObserver({});
        setForceInteractive(false);
        setUnattended(false);
    }
    Seen seen;
};

} // namespace

TEST_F(MessageBoxTest, OffscreenRunsAreUnattendedAndReturnAtOnce) {
    // Unattended is the default here because the run uses the offscreen platform.
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    EXPECT_TRUE(unattended());
    QElapsedTimer timer;
    timer.start();
    // In each case the expected answer is the first button of the set, for example Retry for
    // RetryCancel.
    const struct {
        Buttons buttons;
        Answer answer;
    } cases[] = {{Buttons::Ok, Answer::Ok},
                 {Buttons::OkCancel, Answer::Ok},
                 {Buttons::YesNo, Answer::Yes},
                 {Buttons::YesNoCancel, Answer::Yes},
                 {Buttons::RetryCancel, Answer::Retry}};
    for (const auto& c : cases)
        EXPECT_EQ(messageBox("text", "title", c.buttons, Icon::Warning), c.answer);
    // Five calls finishing in under 2 s shows that no box waited for an answer.
    EXPECT_LT(timer.elapsed(), 2000);
    // The observer fires once per call, so the count equals the five cases.
    EXPECT_EQ(seen.count, 5);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return qobject_cast<QMessageBox*>(w) && w->isVisible(); }));
}

TEST_F(MessageBoxTest, ObserverSeesTextTitleAndIconAndEmptyTitleIsTheApplicationName) {
    QCoreApplication::setApplicationName("printvb-test-app");
    messageBox("Koneksi gagal", "Validasi", Buttons::Ok, Icon::Critical);
    EXPECT_EQ(seen.text, "Koneksi gagal");
    EXPECT_EQ(seen.title, "Validasi");
    EXPECT_EQ(seen.icon, Icon::Critical);
    // No title is given here, so the application name set above is used.
    messageBox("second");
    EXPECT_EQ(seen.title, "printvb-test-app");
}

TEST_F(MessageBoxTest, UnattendedOptionWinsOverForcedInteractiveOnlyWhenNotForced) {
    setUnattended(true);
    EXPECT_TRUE(unattended());
    setForceInteractive(true);
    // Forced interactive wins even after unattended was asked for explicitly.
    EXPECT_FALSE(unattended());
}

TEST_F(MessageBoxTest, InteractiveModeShowsARealModalBoxUntilDismissed) {
    setForceInteractive(true);
    QString shownText, shownTitle;
    bool wasModal = false;
    int attempts = 0;
    // Dismiss the box from inside its own event loop, clicking its "No" button.
    std::function<void()> dismiss = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // Polls every 10 ms, up to 200 times (about 2 s), until the box is the active modal
            // widget; messageBox blocks meanwhile, so this runs in its event loop.
            if (++attempts < 200) QTimer::singleShot(10, dismiss);
            return;
        }
        shownText = box->text();
        shownTitle = box->windowTitle();
        wasModal = box->isModal();
        // Clicking No is what makes messageBox return Answer::No below.
        box->button(QMessageBox::No)->click();
    };
    QTimer::singleShot(0, dismiss);
    const Answer answer = messageBox("Hapus data?", "Tanya", Buttons::YesNo, Icon::Question);
    EXPECT_EQ(answer, Answer::No);
    EXPECT_EQ(shownText, "Hapus data?");
    EXPECT_EQ(shownTitle, "Tanya");
    EXPECT_TRUE(wasModal);
}
