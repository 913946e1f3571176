/*
 * Provides the pieces the company receivable reports share: the join chain from a posting link to
 * its company and posting, the joins to the employee who posted, the window style, and the parsed
 * start date.
 */
#include "departments/finance/receivables/CompanyReceivables.h"

#include "common/error/ComError.h"
#include "common/format/Format.h"

namespace receivables {

// The chosen join word precedes each of the five joins. With "JOIN", a posting link missing any
// step of the chain drops out; with "LEFT JOIN" it stays, with nulls.
QString postedLinesFrom(const QString& join) {
    return QStringLiteral("FROM postinghutangpiutang_t php\n") + join +
           QStringLiteral(" strukpelayananpenjamin_t spp ON spp.norec = php.nostrukfk\n") + join +
           QStringLiteral(" strukpelayanan_t spy ON spy.norec = spp.nostrukfk\n") + join +
           QStringLiteral(" pasiendaftar_t pd ON pd.norec = spy.noregistrasifk\n") + join +
           QStringLiteral(" rekanan_m rkn ON rkn.id = pd.objectrekananfk\n") + join +
           QStringLiteral(" strukposting_t sp ON sp.noposting = php.noposting\n");
}

const char* const kPostedByJoins = R"sql(LEFT JOIN loginuser_s lu ON lu.id = sp.kdhistorylogins
LEFT JOIN pegawai_m p ON p.id = lu.objectpegawaifk
)sql";

// The list is preselected with "LaporanPenerimaan"; templatesByFlag is set only when the window
// holds two templates.
report_window::WindowStyle companyReportStyle(bool twoTemplates) {
    report_window::WindowStyle style;
    style.loadKey = QStringLiteral("LaporanPenerimaan");
    style.templatesByFlag = twoTemplates;
    return style;
}

QDate startDateOf(const QString& tglAwal) {
    const QDateTime start = common::format::parseRequestDate(tglAwal);
    // An unreadable start date throws rather than returning an invalid date, so callers need no
    // check of their own.
    if (!start.isValid())
        throw common::ComError(common::kTypeMismatch, QStringLiteral("Type mismatch"),
                               QStringLiteral("receivables"));
    return start.date();
}

} // namespace receivables
