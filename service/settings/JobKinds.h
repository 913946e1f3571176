#pragma once
// The printer job kinds the printer-settings dialog offers, in its order.
// Other keys of section "Printer" are read by documents too; they can be typed
// into the dialog's job-kind box.
#include <QStringList>

namespace service::settings {

const QStringList& OfferedJobKinds();

} // namespace service::settings
