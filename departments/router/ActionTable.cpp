/*
 * Builds RowCall closures that an action table combines. They include leaves such as none and
 * notAvailable, wrappers that open the connection, check the part count or turn a delivered reply
 * into an empty one, and choosers that pick a call from a number read out of the query. Each
 * closure takes the query and the Steps by reference and returns a RowResult, so wrappers nest
 * freely: the outer one decides before or after calling the inner one. calls runs several keyed
 * parts and folds their outcomes into one message.
 */
#include "departments/router/ActionTable.h"

#include "service/db/Koneksi.h"

#include <QLocale>
#include <QStringList>

namespace departments::router {

// Returns a default-built RowResult, the same value calls gives when every asked part was
// delivered.
RowCall none() {
    return [](Query&, Steps&) { return RowResult{}; };
}

RowCall notAvailable() {
    return [](Query&, Steps&) { return RowResult{RowResult::Kind::NotDelivered, kNotAvailable}; };
}

// Every part whose key is present and non-empty runs, even after an earlier one failed. For
// example, with A and B both keyed, where A replies and B fails with reason R, the result is not
// delivered with the message "A dicetak; B: R". A part answering NoReply also counts as not
// delivered.
RowCall calls(std::initializer_list<RowPart> inOrder) {
    return [all = std::vector<RowPart>(inOrder)](Query& query, Steps& steps) {
        QStringList told;
        bool asked = false;
        bool allDelivered = true;
        for (const RowPart& one : all) {
            const std::optional<QString>& key = query.value(one.keyPair);
            if (!key || key->isEmpty()) continue;
            asked = true;
            const RowResult each = one.call(query, steps);
            if (each.kind == RowResult::Kind::Reply) {
                told << one.name + QStringLiteral(" dicetak");
            } else {
                allDelivered = false;
                told << one.name + QStringLiteral(": ") + each.reason;
            }
        }
        // With no key present nothing was asked, and that is reported as a missing value rather
        // than as success.
        if (!asked) return RowResult{RowResult::Kind::NotDelivered, kMissingValue};
        if (allDelivered) return RowResult{};
        QString message = told.join(QStringLiteral("; "));
        // Only the first character is raised, so the leading part name starts the sentence; the
        // isEmpty test keeps message[0] in range.
        if (!message.isEmpty()) message[0] = message[0].toUpper();
        return RowResult{RowResult::Kind::NotDelivered, message};
    };
}

// Any kind other than Reply, and the reason, pass through unchanged.
RowCall emptyReplyWhenDelivered(RowCall inner) {
    return [inner = std::move(inner)](Query& query, Steps& steps) {
        RowResult result = inner(query, steps);
        if (result.kind == RowResult::Kind::Reply) result.kind = RowResult::Kind::NoReply;
        return result;
    };
}

// The open is its own named step ahead of inner and runs only when no connection is open, so a
// nested second wrapper finds it open and skips it.
RowCall withConnection(RowCall inner) {
    return [inner = std::move(inner)](Query& query, Steps& steps) {
        steps.run(QStringLiteral("open connection"), [] {
            if (!service::db::ConnectionIsOpen()) service::db::OpenConnection();
        });
        return inner(query, steps);
    };
}

// With too few parts, inner is never called and the Steps are left untouched.
RowCall needsParts(int parts, RowCall inner) {
    return [parts, inner = std::move(inner)](Query& query, Steps& steps) {
        if (query.partCount() < parts) return RowResult{RowResult::Kind::NotDelivered, kMissingValue};
        return inner(query, steps);
    };
}

// Trims first, so " 12 " reads as 12. Parsing follows the default QLocale, so its separators
// decide how "1,5" reads. A value that is absent, empty or other text gives nullopt.
std::optional<double> numberIn(const std::optional<QString>& value) {
    if (!value) return std::nullopt;
    bool ok = false;
    const double number = QLocale().toDouble(value->trimmed(), &ok);
    if (!ok) return std::nullopt;
    return number;
}

// Choices are numbered from 1, so with three choices "2" runs the second. A missing or non-numeric
// value falls to the first choice. A number matching no position, such as 0, 2.5 or one past the
// end, gives an empty NoReply.
RowCall byNumberIn(int index, std::initializer_list<RowCall> choices) {
    return [index, all = std::vector<RowCall>(choices)](Query& query, Steps& steps) {
        std::size_t choice = 1;
        if (const std::optional<double> number = numberIn(query.value(index))) {
            choice = 0;
            for (std::size_t k = 1; k <= all.size() && choice == 0; ++k) {
                if (*number == double(k)) choice = k;
            }
        }
        if (choice == 0) return RowResult{RowResult::Kind::NoReply, {}};
        return all.at(choice - 1)(query, steps);
    };
}

// A missing or non-numeric value takes notANumber. A number takes the first listed entry equal to
// it, or otherNumber when none matches. A branch without a call answers NoReply, and a branch's
// status, when set, replaces the status of a Reply only.
RowCall byListedNumber(int index, std::initializer_list<ListedNumber> listed, NumberBranch notANumber,
                       NumberBranch otherNumber) {
    return [index, all = std::vector<ListedNumber>(listed), notANumber = std::move(notANumber),
            otherNumber = std::move(otherNumber)](Query& query, Steps& steps) {
        const NumberBranch* branch = &notANumber;
        if (const std::optional<double> number = numberIn(query.value(index))) {
            branch = &otherNumber;
            for (const ListedNumber& one : all) {
                if (*number == one.number) {
                    branch = &one.branch;
                    break;
                }
            }
        }
        if (!branch->call) return RowResult{RowResult::Kind::NoReply, {}};
        RowResult result = branch->call(query, steps);
        if (result.kind == RowResult::Kind::Reply && branch->status) result.status = branch->status;
        return result;
    };
}

// The probe's row does nothing and returns the default result.
Action connectionProbe() {
    return {"cek-konek", none(), "Ok!!", noBy};
}

// Same probe, but a query with fewer parts than given gets a missing-value result.
Action connectionProbe(int parts) {
    return {"cek-konek", needsParts(parts, none()), "Ok!!", noBy};
}

} // namespace departments::router
