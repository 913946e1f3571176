#pragma once
// What every remuneration report shares: the window style and printer keys,
// the six share columns by share type, the fixed cut-off of the shares, the
// executive filter and the period text. The query parameters, the period
// bounds (a bare end date runs to the end of its day) and the column
// bindings are those the report windows share (report_window/ReportQuery.h).
#include "departments/report_window/Letterhead.h"
#include "departments/report_window/ReportForm.h"
#include "departments/report_window/ReportQuery.h"

#include <QString>

namespace remuneration {

using report_window::QueryParams;

inline const QString kKeyBilling = QStringLiteral("Billing");
inline const QString kKeyLaporanRekapRemun = QStringLiteral("LaporanRekapRemun");

// Caption `caption`, the standard handlers, the list preselected with "Billing".
report_window::WindowStyle remunerationWindowStyle(const QString& caption = QStringLiteral("Halvenor"));

// The sums of strukdetailpagu_t `alias`.jenispagunilai by jenispagufk, as the
// columns "JasaDr" (7), "Paramedis" (8), "PostRemun" (9), "Direksi" (10),
// "StaffDireksi" (11) and "Manajemen" (12), each 0 without a share of its
// type. Shares of other types add to none of them.
QString shareColumns(const QString& alias = QStringLiteral("sdp"));

// Only shares of services after the fixed moment "2019-05-31 23:59".
QString cutOffCondition(const QString& alias = QStringLiteral("sdp"));

// The executive filter on ruangan_m `alias`: "" none, exactly "true" the
// executive rooms, any other text the other rooms. Starts with " AND ".
QString executiveCondition(const QString& strStatus, const QString& alias = QStringLiteral("ru"));

// "Periode : <tglAwal> s/d <tglAkhir>", the texts as sent.
QString periodText(const QString& tglAwal, const QString& tglAkhir);

} // namespace remuneration
