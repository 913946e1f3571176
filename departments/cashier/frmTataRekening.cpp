#include "departments/cashier/frmTataRekening.h"

#include "common/json/JNode.h"
#include "common/stream/Stm.h"

#include <QDebug>

QByteArray frmTataRekening::TataRekening(const QString& QueryText) {
    // An empty text, a text that begins with "&" (an empty first pair) and a
    // text without a second pair all end the request with an empty body.
    if (QueryText.isEmpty()) return {};
    const QStringList pairs = QueryText.split(u'&');
    if (pairs.at(0).isEmpty() || pairs.size() < 2) return {};

    const QString action = pairs.at(0).section(u'=', 0, 0);
    if (action == QLatin1String("cetak")) return {};

    try {
        common::json::JNode reply;
        reply.Value("Status") = "Error";
        return common::stream::sharedStream().Utf8Bytes(reply.JSON());
    } catch (const std::exception& error) {
        qWarning().noquote() << "frmTataRekening.TataRekening: no reply:" << error.what();
        return {};
    }
}
