/*
 * Maps each window type to at most one registered instance, held in a static map keyed by
 * type_index. A later registerInstance for the same type replaces the earlier window.
 * forgetInstance removes a window's entries and prunes those whose window has been deleted.
 */
#include "departments/report_window/DefaultInstance.h"

#include <QPointer>

#include <map>

#include "departments/report_window/ReportForm.h"

namespace report_window::detail {

namespace {
// QPointer: a window deleted behind the registry's back reads as absent.
std::map<std::type_index, QPointer<ReportForm>>& registry() {
    static std::map<std::type_index, QPointer<ReportForm>> instances;
    return instances;
}
} // namespace

ReportForm* registeredInstance(std::type_index type) {
    auto it = registry().find(type);
    // Gives nullptr both for a type never registered and for one whose window has since been
    // deleted.
    return it == registry().end() ? nullptr : it->second.data();
}

void registerInstance(std::type_index type, ReportForm* window) {
    registry()[type] = window;
}

bool forgetInstance(const ReportForm* window) {
    bool found = false;
    for (auto it = registry().begin(); it != registry().end();) {
        // Erases every entry pointing at this window and every entry whose window is gone. Only
        // the first kind makes the result true, so pruning alone returns false.
        if (it->second.data() == window || it->second.isNull()) {
            found = found || it->second.data() == window;
            it = registry().erase(it);
        } else {
            ++it;
        }
    }
    return found;
}

} // namespace report_window::detail
