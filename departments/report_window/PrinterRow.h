#pragma once
// The printer row of a report window (printer list, "Cetak", "Option"),
// placed in twips as the windows were designed and converted to pixels at the
// screen's resolution. All three controls are 315 twips high, in Tahoma 8.25.
class QWidget;

namespace report_window {

struct PrinterRow {
    bool present = true;
    int top = 480;
    int listLeft = 960;
    int listWidth = 3015;
    int cetakLeft = 3960;
    int cetakWidth = 975;
    int optionLeft = 4920;
    int optionWidth = 975;
    static constexpr int kHeight = 315;

    // 191 windows.
    static PrinterRow standard() { return {}; }
    // 23 windows: a narrower list, at top 480 or 600.
    static PrinterRow narrow(int top) { return {true, top, 960, 2775, 3720, 975, 4680, 1095}; }
    // The two windows without a printer row.
    static PrinterRow none() {
        PrinterRow row;
        row.present = false;
        return row;
    }
};

// Twips to pixels at the resolution of `widget`'s screen (1440 twips an inch).
int twipsToPixels(int twips, const QWidget& widget);

// Places the three controls on their row.
void placePrinterRow(const PrinterRow& row, QWidget& list, QWidget& cetak, QWidget& option);

} // namespace report_window
