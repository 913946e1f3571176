#pragma once
// How many copies a wristband or the photo label prints from the desk's `qty`
// text: the leading number less one, taken to the nearest whole number (a
// half to the even neighbour), is the count of extra copies; none or fewer
// give the one copy. The wristbands first check the text strictly: all of it
// must read as a number. A count beyond 16 bits is refused for all three.
#include <QString>

#include <optional>

namespace registration {

enum class QtyCheck { Strict, Lenient };

// The number of copies, or nothing when `qty` is refused.
std::optional<int> labelCopies(const QString& qty, QtyCheck check);

} // namespace registration
