#pragma once
// The connection text the service keeps (and the report engine opens its own
// connections from), in the ODBC form the workstations have always used:
//   DRIVER={PostgreSQL Unicode};SERVER=<host>;port=<port>;DATABASE=<database>;UID=<user>;PWD=<password>
// Key words keep exactly that case and there is no ";" after the password.
#include <QString>

namespace common::sql {

struct ConnectionValues {
    QString host, port, database, user, password;
};

QString BuildConnectionString(const ConnectionValues& values);

// The five values back from such a text. Key words are matched without regard
// to case; a value in braces ("{...}") may hold ";"; the PWD value runs to the
// end of the text (it is last and may hold ";"). Unknown keys are skipped.
ConnectionValues parseConnectionString(const QString& text);

} // namespace common::sql
