/*
 * Keeps the one process-wide print seam and renders a call's arguments as text for tests and logs.
 */
#include "departments/router/PrintCall.h"

namespace departments::router {

namespace {
// A function-local static, made on first use and shared by every request.
PrintSeam& seam() {
    static PrintSeam installed;
    return installed;
}
} // namespace

QString PrintCall::text(int index) const {
    return std::visit(
        [](auto* value) {
            if constexpr (std::is_same_v<decltype(value), QString*>) {
                return *value;
            } else {
                return QString::number(*value);
            }
        },
        arguments.at(index));
}

QString PrintCall::signature() const {
    QStringList texts;
    for (int i = 0; i < int(arguments.size()); ++i)
        texts << text(i);
    return method + QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void setPrintSeam(PrintSeam replacement) {
    seam() = std::move(replacement);
}

// False when no seam is set, so the caller invokes the window itself.
bool detail::toPrintSeam(PrintCall& call) {
    if (!seam()) return false;
    seam()(call);
    return true;
}

} // namespace departments::router
