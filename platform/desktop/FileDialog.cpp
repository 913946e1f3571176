/*
 * Asks for a file to open. The test seam answers first when it is set. When unattended() reports
 * no operator, the question is logged and answered with Cancel at once. Otherwise a modal Qt
 * dialog that accepts only an existing file waits for the choice.
 */
#include "platform/desktop/FileDialog.h"

#include "platform/desktop/MessageBox.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QtDebug>

namespace platform::desktop {
namespace {

FileDialogAnswer g_answer;

} // namespace

void setFileDialogAnswer(FileDialogAnswer answer) {
    g_answer = std::move(answer);
}

QString openFileDialog(const QString& title, const QString& directory, const QString& filter,
                       const QString& defaultSuffix) {
    const QString caption = title.isEmpty() ? QCoreApplication::applicationName() : title;
    // The seam is checked before unattended(), so tests get their answers on a headless machine
    // too.
    if (g_answer) return g_answer(caption, directory, filter);
    if (unattended()) {
        qWarning().noquote() << "file dialog (unattended, answered Cancel):" << caption << "-" << directory
                             << filter;
        return {};
    }
    // Qt's own dialog rather than the desktop's: the same on every workstation,
    // and one the service's modal loop fully controls.
    QFileDialog dialog(nullptr, caption, directory, filter);
    dialog.setObjectName(QStringLiteral("printvbFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!defaultSuffix.isEmpty()) dialog.setDefaultSuffix(defaultSuffix);
    // Cancel, Escape or closing the dialog all return an empty text.
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    // With ExistingFile at most one path is selected; an empty list still gives empty text.
    return chosen.isEmpty() ? QString() : chosen.first();
}

} // namespace platform::desktop
