/*
 * Shows a message box, or answers it when nobody can. messageBox reports each call to the observer
 * first. When unattended, it logs the text and returns the first button's answer without waiting.
 * Otherwise it maps Buttons and Icon to QMessageBox values, runs the box modally and maps the
 * clicked button back. unattended() reads the two flags from setUnattended and
 * setForceInteractive, and forcing interactive wins.
 */
#include "platform/desktop/MessageBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QtDebug>

namespace platform::desktop {
namespace {

bool g_unattended = false;
bool g_forceInteractive = false;
MessageBoxObserver g_observer;

QMessageBox::StandardButtons standardButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(Icon icon) {
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The answer an unattended run gives; for example, YesNoCancel gives Yes.
Answer firstAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel:
        return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return Answer::Yes;
    case Buttons::RetryCancel:
        return Answer::Retry;
    }
    return Answer::Ok;
}

Answer answerOf(int clicked, Buttons buttons) {
    switch (clicked) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    default:
        break;
    }
    // Closed with Escape or the window's close button.
    return buttons == Buttons::Ok ? Answer::Ok : (buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
}

} // namespace

void setUnattended(bool on) {
    g_unattended = on;
}
void setForceInteractive(bool on) {
    g_forceInteractive = on;
}

bool unattended() {
    // Checks run in order: forced interactive beats everything, then the unattended flag, then an
    // application without widgets, then the offscreen platform.
    if (g_forceInteractive) return false;
    if (g_unattended) return true;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return true; // no widgets to show
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

void setMessageBoxObserver(MessageBoxObserver observer) {
    g_observer = std::move(observer);
}

Answer messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon) {
    const QString caption = title.isEmpty() ? QCoreApplication::applicationName() : title;
    // The observer sees every call, attended or not, before any box appears or any answer is
    // chosen.
    if (g_observer) g_observer(text, caption, icon);
    if (unattended()) {
        qWarning().noquote() << "message box (unattended):" << caption << "-" << text;
        return firstAnswer(buttons);
    }
    QMessageBox box(standardIcon(icon), caption, text, standardButtons(buttons));
    box.setObjectName(QStringLiteral("printvbMessageBox"));
    return answerOf(box.exec(), buttons);
}

} // namespace platform::desktop
