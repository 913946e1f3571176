#pragma once
// The look both settings dialogs share: a fixed-size dialog with a close
// button only, in Tahoma 9.75.
#include <QDialog>

namespace service::settings {

Qt::WindowFlags settingsDialogFlags();
void applySettingsDialogStyle(QDialog* dialog, const QString& objectName, const QString& caption);

} // namespace service::settings
