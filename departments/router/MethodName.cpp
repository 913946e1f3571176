#include "departments/router/MethodName.h"

#include <QStringList>

namespace departments::router::detail {

// GCC writes "... [with auto Method = &frmX::Cetak; ...]", Clang "... [Method = &frmX::Cetak]".
QString nameFromSignature(const char* signature) {
    const QString text = QString::fromLatin1(signature);
    const QString marker = QStringLiteral("Method = ");
    const qsizetype start = text.lastIndexOf(marker);
    if (start < 0) return text;
    qsizetype end = text.size();
    for (QChar stop : {u';', u']'}) {
        const qsizetype at = text.indexOf(stop, start);
        if (at >= 0 && at < end) end = at;
    }
    QString name = text.mid(start + marker.size(), end - start - marker.size()).trimmed();
    if (name.startsWith(u'&')) name.remove(0, 1);
    QStringList parts = name.split(QStringLiteral("::"));
    parts.removeIf([](const QString& part) { return part.startsWith(u'{') || part.startsWith(u'('); });
    // The class and the method; namespaces say nothing the tables need.
    if (parts.size() > 2) parts = parts.mid(parts.size() - 2);
    return parts.join(u'.');
}

} // namespace departments::router::detail
