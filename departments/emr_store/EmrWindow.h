#pragma once
// The frame of the EMR report windows: a ReportForm with the caption
// "Halvenor" whose printer list is preselected by its LoadKey and whose direct
// print goes to the printer of its PrintKey (the two differ in two windows).
// Every print method ends with output(view): exactly "false" prints at once,
// anything else opens a preview of its own.
#include "departments/report_window/ReportForm.h"

#include <QString>

namespace emr {

class EmrWindow : public report_window::ReportForm {
    Q_OBJECT
public:
    const QString& LoadKey() const { return style().loadKey; }
    const QString& PrintKey() const { return printKey_; }

protected:
    EmrWindow(const QString& loadKey, const QString& printKey, bool fixedBorder = false);
    // A window whose two keys are one.
    explicit EmrWindow(const QString& key) : EmrWindow(key, key) {}

    // The output step on the window's report.
    void output(const QString& view) { ShowOrPrint(view, printKey_); }

private:
    QString printKey_;
};

// The key most EMR windows print and preselect with.
inline const QString kPenolakanKey = QStringLiteral("EMR-SuratPernyataanPenolakan");

} // namespace emr
