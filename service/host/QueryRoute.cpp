/*
 * Answers the query test route: an empty query text gives an empty body, and any other text gives
 * a one-field JSON status as UTF-8 bytes from the shared reply stream.
 */
#include "service/host/QueryRoute.h"

#include "common/json/JNode.h"
#include "common/stream/Stm.h"

namespace service::host {

QByteArray QueryRoute(const QString& QueryText) {
    if (QueryText.isEmpty()) return {};
    common::json::JNode reply;
    reply.Value("Status") = QueryText == QLatin1String("cetak") ? "Sukses Dicetak" : "Error";
    return common::stream::sharedStream().Utf8Bytes(reply.JSON());
}

} // namespace service::host
