#pragma once
// The form of a router's action table. A router file is its table:
//
//   {"cetak-kwitansiv2",
//    call<&frmCRCetakKuitansiPasienV2::CetakUlangJenisKuitansi>(p(1), n(), p(2), p(3), p(4)),
//    "Cetak Kwitansi", noBy},
//
// key, the print call with its arguments in the method's order (p(i) the value
// of pair i, n() the copy count of p0, n(i) that of pair i), the "Status" text and the "by" tag. The
// arguments refer to the request's own values, so two calls in one row share
// what the first left. A call that needs an absent value is not made.
#include "departments/report_window/CallOutcome.h"
#include "departments/report_window/DefaultInstance.h"
#include "departments/router/MethodName.h"
#include "departments/router/PrintCall.h"
#include "departments/router/Query.h"
#include "departments/router/Reasons.h"
#include "departments/router/Steps.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

namespace departments::router {

// What a row's calls came to.
struct RowResult {
    enum class Kind {
        Reply,        // answer the row's texts
        NotDelivered, // answer {"Status":"Error","Message":reason}
        NoReply,      // answer nothing: the body is empty
    };
    Kind kind = Kind::Reply;
    QString reason;
    // The "Status" of a Reply when a branch answers its own; else the row's.
    const char* status = nullptr;
};

using RowCall = std::function<RowResult(Query&, Steps&)>;

struct Action {
    const char* key; // compared exactly, letter case included
    RowCall call;
    const char* status; // "Status" of the reply
    const char* by;     // "by" of the reply; noBy for none
};
inline constexpr const char* noBy = nullptr;

using ActionTable = std::vector<Action>;

// --- argument sources --------------------------------------------------------------
struct PairValue {
    int index;
};
struct CopyCountValue {
    int index = 0;
};
// The value of pair `index`.
constexpr PairValue p(int index) {
    return {index};
}
// The copy count read from p0, or from the pair `index` (the same rules).
constexpr CopyCountValue n(int index = 0) {
    return {index};
}
struct ConstantValue {
    const char* text;
};
// A value the row fixes whatever the request holds ("0", "report"); each call
// gets a copy of its own.
constexpr ConstantValue constant(const char* text) {
    return {text};
}

namespace detail {

inline QString* bind(PairValue source, Query& query, QString& problem) {
    QString* value = query.valueRef(source.index);
    if (!value && problem.isEmpty()) problem = kMissingValue;
    return value;
}

inline QString* bind(ConstantValue source, Query& query, QString&) {
    return query.keep(QString::fromUtf8(source.text));
}

inline short* bind(CopyCountValue source, Query& query, QString& problem) {
    CopyCount& copies = query.copies(source.index);
    if (!copies.value && problem.isEmpty()) problem = copies.problem;
    return copies.value ? &*copies.value : nullptr;
}

// Binds the sources and makes the call as one step: through the test seam
// when one is set, else `invoke`. The frame's outcome decides the result.
template <class Invoke, class... Sources>
RowResult printCall(const QString& method, Query& query, Steps& steps, Invoke invoke,
                    const Sources&... sources) {
    QString problem;
    // Braces: the sources bind left to right, so the first problem is the one told.
    std::tuple<decltype(bind(sources, query, problem))...> values{bind(sources, query, problem)...};
    const bool complete = std::apply([](auto*... v) { return ((v != nullptr) && ...); }, values);
    if (!complete) {
        report_window::markNotDelivered(problem, method);
        return {RowResult::Kind::NotDelivered, problem};
    }
    PrintCall call{method,
                   std::apply([](auto*... v) { return std::vector<Argument>{Argument(v)...}; }, values)};
    const bool ran = steps.run(method, [&] {
        report_window::beginCall();
        if (!toPrintSeam(call)) std::apply([&](auto*... v) { invoke(*v...); }, values);
    });
    if (!ran) return {RowResult::Kind::NotDelivered, kFailedPrefix + steps.lastError()};
    const report_window::CallOutcome outcome = report_window::lastOutcome();
    if (!outcome.delivered) return {RowResult::Kind::NotDelivered, outcome.reason};
    return {};
}

template <class M> struct MethodTraits;
template <class R, class C, class... A> struct MethodTraits<R (C::*)(A...)> {
    using Class = C;
    static constexpr std::size_t arity = sizeof...(A);
};
template <class R, class... A> struct MethodTraits<R (*)(A...)> {
    using Class = void;
    static constexpr std::size_t arity = sizeof...(A);
};

} // namespace detail

// --- calls -----------------------------------------------------------------------
// A print method of a window, reached through the window's default instance,
// or a procedure of the router's own (a free or static function).
template <auto Method, class... Sources> RowCall call(Sources... sources) {
    using Traits = detail::MethodTraits<decltype(Method)>;
    static_assert(Traits::arity == sizeof...(Sources), "one argument source per parameter");
    return [=](Query& query, Steps& steps) {
        return detail::printCall(
            methodName<Method>(), query, steps,
            [](auto&... values) {
                if constexpr (std::is_member_function_pointer_v<decltype(Method)>) {
                    (report_window::defaultInstance<typename Traits::Class>().*Method)(values...);
                } else {
                    Method(values...);
                }
            },
            sources...);
    };
}

// A print method whose window is not in this build yet: it takes its values
// as the real call will and answers kNotAvailable. A window that is built
// replaces `pending("frmX.Method", ...)` with `call<&frmX::Method>(...)`.
template <class... Sources> RowCall pending(const char* method, Sources... sources) {
    return [=](Query& query, Steps& steps) {
        const QString name = QString::fromLatin1(method);
        return detail::printCall(
            name, query, steps, [&](auto&...) { report_window::markNotDelivered(kNotAvailable, name); },
            sources...);
    };
}

// The row prints nothing by design and answers its texts.
RowCall none();

// A row that no window answers in this system: whatever its values, it
// answers {"Status":"Error","Message":kNotAvailable}.
RowCall notAvailable();

// One call of a row of several calls: its name in the reply's Message
// ("kwitansi 2"), the pair whose value asks for it, and the call.
struct RowPart {
    QString name;
    int keyPair;
    RowCall call;
};
inline RowPart part(const char* name, PairValue key, RowCall call) {
    return {QString::fromUtf8(name), key.index, std::move(call)};
}

// Several calls in order, each its own step. A call whose key pair is absent
// or empty was not asked for and is not made (a second receipt the cashier
// left out). The row answers its texts when every call that was asked for
// delivered. When one did not, it answers Error with a Message that says what
// printed and what did not, so a cashier who retries knows a retry prints the
// delivered documents again: "<name> dicetak" or "<name>: <reason>" for each
// call asked for, joined by "; ", its first letter a capital ("Kwitansi 1
// dicetak; kwitansi 2: Data tidak ditemukan"). A request that asks for no
// call answers kMissingValue.
RowCall calls(std::initializer_list<RowPart> inOrder);

// A row that answers nothing when its call delivered (the body is empty) and
// the Error reply when it did not.
RowCall emptyReplyWhenDelivered(RowCall inner);

// Opens the shared connection first when it is closed.
RowCall withConnection(RowCall inner);

// A row that asks for at least `parts` "&"-separated parts, whatever its
// calls read: with fewer it calls nothing and answers kMissingValue.
RowCall needsParts(int parts, RowCall inner);

// Chooses a call by the number in pair `index` (locale-aware conversion):
// 1 the first, 2 the second and so on. A value that is absent or not a number
// chooses the first; any other number calls nothing and answers nothing.
RowCall byNumberIn(int index, std::initializer_list<RowCall> choices);

// One branch of byListedNumber: its call and, when set, the "Status" it
// answers in place of the row's.
struct NumberBranch {
    RowCall call;
    const char* status = nullptr;
};
struct ListedNumber {
    double number;
    NumberBranch branch;
};

// The number a router's test reads in a pair value (locale-aware, blanks
// around it ignored, so "016" and " 16" are 16); empty when the value is
// absent or no number.
std::optional<double> numberIn(const std::optional<QString>& value);

// Chooses a branch by the number in pair `index` as numberIn reads it: a
// listed number its branch; an absent value or one that is no number
// `notANumber` (the test that cannot be evaluated lets its branch run); any
// other number `otherNumber`, and when that has no call the row calls nothing
// and answers nothing.
RowCall byListedNumber(int index, std::initializer_list<ListedNumber> listed, NumberBranch notANumber,
                       NumberBranch otherNumber = {});

// The connection probe most routers answer first.
Action connectionProbe();
// The probe of a route that asks for at least `parts` parts before it answers
// "Ok!!" (needsParts).
Action connectionProbe(int parts);

} // namespace departments::router
