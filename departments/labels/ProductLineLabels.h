#pragma once
// The admin, chemotherapy and parenteral-nutrition labels: one label for
// every line of a prescription, each with its own product's name, the
// patient and the room of the visit. The three windows differ only in their
// template, caption and fields.
#include "departments/labels/LabelWindow.h"

namespace labels {

class ProductLineLabelWindow : public LabelWindow {
    Q_OBJECT
protected:
    ProductLineLabelWindow(const QString& caption, QString templateName, Fields fields);

    // Follows the view rule on "LabelFarmasi"; previews start at the printer of "LaporanPenerimaan".
    void printLines(const QString& norec, const QString& view);

private:
    QString templateName_;
    Fields fields_;
};

} // namespace labels
