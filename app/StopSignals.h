#pragma once
// SIGINT and SIGTERM (Ctrl-C, the session ending, systemd) end the service the
// way closing its window does: the callback runs on the GUI thread.
#include <functional>

namespace app {

void onStopSignal(std::function<void()> callback);

} // namespace app
