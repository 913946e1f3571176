/*
 * Implements the Qt boxes: each call first checks interactive(), and when the session is not
 * interactive it logs the box with qWarning and returns at once.
 */
#include "common/spare/ScriptDialogs.h"

#include <QApplication>
#include <QDebug>
#include <QInputDialog>
#include <QMessageBox>

namespace common::spare {

namespace {

bool interactive() {
    // Only a widget application can show QMessageBox or QInputDialog, and the offscreen platform
    // has no screen to show them on.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
           QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

void QtScriptDialogs::message(const QString& text, const QString& title, Icon icon) {
    if (!interactive()) {
        qWarning().noquote() << "script message box (unattended):" << title << "-" << text;
        return;
    }
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Information, title, text,
                    QMessageBox::Ok);
    // exec blocks until the box is closed; its result is not used.
    box.exec();
}

QString QtScriptDialogs::input(const QString& prompt, const QString& title, const QString& defaultText) {
    if (!interactive()) {
        qWarning().noquote() << "script input box (unattended, cancelled):" << title << "-" << prompt;
        return {};
    }
    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, defaultText, &ok);
    // A cancelled box gives an empty text, the same as the unattended case.
    return ok ? text : QString();
}

} // namespace common::spare
