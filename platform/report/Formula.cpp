/*
 * Matches a field source text against three anchored patterns in turn (a column reference, a
 * summary reference, then the isnull-then-else form) and builds a Formula from the first that
 * matches. Surrounding and inner whitespace is allowed everywhere. The column and null forms
 * ignore case.
 */
#include "platform/report/Formula.h"

#include <QRegularExpression>

namespace platform::report {

std::optional<Formula> parseFormula(const QString& text) {
    static const QRegularExpression column(QStringLiteral(R"(^\s*\{\s*ado\s*\.\s*([^{}\s]+)\s*\}\s*$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression summary(QStringLiteral(R"(^\s*\{\s*@\s*([^{}\s]+)\s*\}\s*$)"));
    // if isnull({ado.x}) then "text" else {ado.x}   (the text also in single quotes, or a number)
    static const QRegularExpression nullForm(
        QStringLiteral(
            R"x(^\s*if\s+isnull\s*\(\s*\{\s*ado\s*\.\s*([^{}\s]+)\s*\}\s*\)\s+then\s+)x"
            R"x((?:"([^"]*)"|'([^']*)'|(-?[0-9]+(?:\.[0-9]+)?))\s+else\s+\{\s*ado\s*\.\s*([^{}\s]+)\s*\}\s*$)x"),
        QRegularExpression::CaseInsensitiveOption);

    if (auto m = column.match(text); m.hasMatch())
        return Formula{Formula::Kind::Column, m.captured(1), false, {}};
    if (auto m = summary.match(text); m.hasMatch())
        return Formula{Formula::Kind::Summary, m.captured(1), false, {}};
    if (auto m = nullForm.match(text); m.hasMatch()) {
        // The null form is accepted only when both column references name the same column,
        // compared without case; otherwise the text counts as no formula at all.
        if (m.captured(1).compare(m.captured(5), Qt::CaseInsensitive) != 0) return std::nullopt;
        Formula f{Formula::Kind::Column, m.captured(1), true, {}};
        // Just one of groups 2 (double-quoted), 3 (single-quoted) or 4 (number) takes part, and
        // capturedStart is -1 for the others. A number such as -2.5 is stored as a double, so
        // `then 0 else` gives 0.0 rather than the text "0".
        if (m.capturedStart(2) >= 0)
            f.nullValue = m.captured(2);
        else if (m.capturedStart(3) >= 0)
            f.nullValue = m.captured(3);
        else
            f.nullValue = m.captured(4).toDouble();
        return f;
    }
    return std::nullopt;
}

} // namespace platform::report
