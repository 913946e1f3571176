/*
 * settingsDialogFlags is meant for the QDialog constructor, and applySettingsDialogStyle is called
 * once the dialog's layout is built, because it fixes the dialog's size through that layout.
 */
#include "service/settings/DialogStyle.h"

#include <QFont>
#include <QLayout>

namespace service::settings {

Qt::WindowFlags settingsDialogFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

void applySettingsDialogStyle(QDialog* dialog, const QString& objectName, const QString& caption) {
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(caption);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(9.75);
    dialog->setFont(font);
    dialog->setSizeGripEnabled(false);
    // SetFixedSize holds the dialog at its layout's size hint; a dialog without a layout is left
    // resizable.
    if (dialog->layout()) dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace service::settings
