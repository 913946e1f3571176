/*
 * Converts the twip layout of a printer row into pixel geometry. It sets the row's three controls
 * to one shared font, top and height.
 */
#include "departments/report_window/PrinterRow.h"

#include <QFont>
#include <QWidget>

#include <cmath>

namespace report_window {

int twipsToPixels(int twips, const QWidget& widget) {
    // The result is rounded to the nearest pixel, e.g. 480 twips at 96 dpi gives 480*96/1440 = 32
    // px, and 315 gives 21 px.
    return int(std::lround(twips * widget.logicalDpiX() / 1440.0));
}

void placePrinterRow(const PrinterRow& row, QWidget& list, QWidget& cetak, QWidget& option) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    // All three controls are converted at the resolution of the list widget.
    const auto px = [&](int twips) { return twipsToPixels(twips, list); };
    const int top = px(row.top);
    const int height = px(PrinterRow::kHeight);
    for (QWidget* control : {&list, &cetak, &option})
        control->setFont(font);
    list.setGeometry(px(row.listLeft), top, px(row.listWidth), height);
    cetak.setGeometry(px(row.cetakLeft), top, px(row.cetakWidth), height);
    option.setGeometry(px(row.optionLeft), top, px(row.optionWidth), height);
}

} // namespace report_window
