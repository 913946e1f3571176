#pragma once
// The service's one shared database connection, the text it was opened with,
// the seven shared recordsets and their openers, the two shared SQL texts and
// the code generator. Everything runs on the one GUI thread.
#include "service/db/Recordset.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace service::db {

// The shared QPSQL connection (named "printvb_shared"), made on first use.
QSqlDatabase DbConnection();
bool ConnectionIsOpen();
void CloseConnection();

// The connection text last built by OpenConnection (empty before the first
// call) and the host it read. The text holds the password: never log it.
const QString& DbConnectionString();
const QString& DbHost();

// Reads the five values of section "Koneksi" of the application Setting.ini
// (the password unprotected) and opens DbConnection with a 15-second connect
// time-out and a 30-second statement time-out. On failure it tells the
// operator (message box) and opens the connection dialog without making it
// modal; the connection stays closed and the call returns normally.
void OpenConnection();

// Shared recordsets: each opener replaces its slot with the result of `sql`.
// Parameters are bound, never pasted: write $1, $2, ... in the SQL and pass
// the values in order (a $n may appear more than once). A QStringList value is
// bound as a PostgreSQL array text: write "= ANY($1::text[])". A local
// QDateTime is bound as its wall-clock text, null QVariant as NULL. SQL that
// takes parameters must not hold "?" or ":name" outside quotes (the driver
// reads those as placeholders). On a failure the slot holds an unopened
// recordset and common::ComError goes to the caller (the database's message,
// number -2147467259; 3709 when the connection is closed).
extern Recordset Rs1, Rs2, Rs3, Rs4, Rs5, Rs6, Rs7;
void OpenRs1(const QString& sql, const QVariantList& params = {});
void OpenRs2(const QString& sql, const QVariantList& params = {}); // opens the connection first when closed
void OpenRs3(const QString& sql, const QVariantList& params = {});
void OpenRs4(const QString& sql, const QVariantList& params = {});
void OpenRs5(const QString& sql, const QVariantList& params = {});
void OpenRs6(const QString& sql, const QVariantList& params = {});
void OpenRs7(const QString& sql, const QVariantList& params = {});

// A recordset of its own on DbConnection (not one of the shared slots).
Recordset OpenRecordset(const QString& sql, const QVariantList& params = {});

// Runs a statement that returns no rows (an insert or update) on DbConnection
// with bound parameters; returns the number of rows it touched.
int ExecuteCommand(const QString& sql, const QVariantList& params = {});

// Shared scratch texts for the SQL of the moment.
extern QString SqlText, SqlText2;

// Empties Rs1..Rs7, SqlText and SqlText2: the router calls it at the start of
// each request, so no request reads what an earlier one left.
void ResetSharedState();

// The next code for `table`.`field`: `prefix` followed by a number one above
// both the count of the field's values and the highest number already used
// with that prefix (so codes stay unique after deletions), drawn from a
// counter row so two workstations never get the same code. `table` and `field`
// are identifiers (letters, digits, "_", one optional "schema."), else error 5.
QString NextCode(const QString& table, const QString& field, const QString& prefix);

} // namespace service::db
