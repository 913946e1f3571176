#pragma once
// The program's route table: every path the service answers and the
// department router behind it, in compare order.
#include "service/host/Route.h"

#include <vector>

namespace app {

std::vector<service::host::Route> routes();

} // namespace app
