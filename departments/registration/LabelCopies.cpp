#include "departments/registration/LabelCopies.h"

#include "departments/router/Query.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace registration {

namespace {

bool fitsShort(double value) {
    return value >= std::numeric_limits<short>::min() && value <= std::numeric_limits<short>::max();
}

} // namespace

std::optional<int> labelCopies(const QString& qty, QtyCheck check) {
    if (check == QtyCheck::Strict) {
        bool whole = false;
        const double number = QLocale::c().toDouble(qty.trimmed(), &whole);
        if (!whole || !std::isfinite(number) || !fitsShort(number - 1)) return std::nullopt;
    }
    const double extra = departments::router::leadingNumber(qty) - 1;
    // The extra count is a 16-bit number; one that does not fit prints nothing.
    const double rounded = std::nearbyint(extra); // the default rounding mode sends a half to the even neighbour
    if (!fitsShort(rounded)) return std::nullopt;
    return rounded > 0 ? 1 + static_cast<int>(rounded) : 1;
}

} // namespace registration
