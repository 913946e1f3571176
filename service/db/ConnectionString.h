#pragma once
// The shared connection's text: the ODBC-style form of common/sql.
#include "common/sql/ConnectionString.h"

namespace service::db {

using common::sql::BuildConnectionString;
using common::sql::ConnectionValues;
using common::sql::parseConnectionString;

} // namespace service::db
