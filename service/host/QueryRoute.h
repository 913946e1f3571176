#pragma once
// The test route "\printvb\query": {"Status":"Sukses Dicetak"} for the query
// text "cetak", {"Status":"Error"} for any other text, nothing for an empty one.
#include <QByteArray>
#include <QString>

namespace service::host {

QByteArray QueryRoute(const QString& QueryText);

} // namespace service::host
