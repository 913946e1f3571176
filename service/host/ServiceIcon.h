#pragma once
#include <QIcon>

namespace service::host {

// The service's icon (window, tray and logo), drawn at run time.
QIcon serviceIcon();

} // namespace service::host
