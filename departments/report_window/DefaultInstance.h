#pragma once
// One default instance per report-window class, as routers reach them:
// defaultInstance<frmX>() gives the window, creating it on first use. A print
// procedure releases it at its start (ReportForm::beginPrintProcedure), so the
// next request for the same class gets a window of its own while this one
// finishes its call, and a preview left open is never reused.
#include <typeindex>
#include <typeinfo>

namespace report_window {

class ReportForm;

namespace detail {
ReportForm* registeredInstance(std::type_index type);
void registerInstance(std::type_index type, ReportForm* window);
// Forgets the window wherever it is registered; false when it was not.
bool forgetInstance(const ReportForm* window);
} // namespace detail

template <class Window> Window& defaultInstance() {
    ReportForm* window = detail::registeredInstance(typeid(Window));
    if (!window) {
        window = new Window();
        detail::registerInstance(typeid(Window), window);
    }
    return static_cast<Window&>(*window);
}

// Whether the class has a default instance now (tests; nothing else asks).
template <class Window> bool hasDefaultInstance() {
    return detail::registeredInstance(typeid(Window)) != nullptr;
}

} // namespace report_window
