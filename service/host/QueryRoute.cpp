#include "service/host/QueryRoute.h"

#include "common/json/JNode.h"
#include "departments/router/Stm.h"

namespace service::host {

QByteArray QueryRoute(const QString& QueryText) {
    if (QueryText.isEmpty()) return {};
    common::json::JNode reply;
    reply.Value("Status") = QueryText == QLatin1String("cetak") ? "Sukses Dicetak" : "Error";
    return departments::router::sharedStream().Utf8Bytes(reply.JSON());
}

} // namespace service::host
