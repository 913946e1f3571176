// The drawn chart, sampled pixel by pixel, and the small texts of the chart's
// documents.
#include "departments/dental/ChartStore.h"
#include "departments/dental/OdontogramPainter.h"
#include "departments/dental/frmCetakOdontoGram.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace dental;

namespace {

// The pixel of a point given in twips within the tooth box of tooth n (the
// box's inside starts half a pixel in).
QPoint pixelOf(int n, QPoint twipsInBox) {
    const QRect box = geometry::toothBox(n);
    return (box.topLeft() + QPoint(7, 7) + twipsInBox) / geometry::kTwipsPerPixel;
}

// The middle of the centre box of tooth n, in twips within the tooth box.
QPoint centreMiddle(int n) {
    return {geometry::centreLeft(n) + 15 + geometry::kCentreInner / 2, geometry::kCentreTop + 15 + geometry::kCentreInner / 2};
}

TEST(OdontogramDrawing, FillsSymbolsAndHiddenTeethInThePicture) {
    OdontogramModel model;
    model.SelectedAction = ActTambalanLogam;
    model.toothBoxClick(36, Button::Left, {50, 200});
    model.SelectedAction = ActMahkotaNonLogam;
    model.centreClick(36, Button::Left);
    model.SelectedAction = ActGigiHilang;
    model.centreClick(21, Button::Left);
    // The red cross of the missing tooth 21 crosses in its centre box.
    EXPECT_EQ(renderChart(model).pixelColor(pixelOf(21, centreMiddle(21))), QColor(255, 0, 0));
    // Ticking the box hides 21; a tooth marked missing afterwards is hidden at once.
    model.setHideMissing(true);
    model.centreClick(46, Button::Left);

    const QImage image = renderChart(model);
    ASSERT_EQ(image.size(), QSize(961, 233));
    // The left surface of 36 in magenta, its centre in cyan.
    EXPECT_EQ(image.pixelColor(pixelOf(36, {40, 240})), QColor(255, 0, 255));
    EXPECT_EQ(image.pixelColor(pixelOf(36, {40, 240})), image.pixelColor(pixelOf(36, {90, 240})));
    EXPECT_EQ(image.pixelColor(pixelOf(36, centreMiddle(36) + QPoint(60, -10))), QColor(0, 255, 255));
    // Its top surface stays white, the fixed diagonal black.
    EXPECT_EQ(image.pixelColor(pixelOf(36, {240, 40})), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(pixelOf(36, {30, 30})), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(pixelOf(21, centreMiddle(21))), QColor(192, 192, 192));
    // The hidden tooth 46 shows the grey box behind it.
    EXPECT_EQ(image.pixelColor(pixelOf(46, {240, 40})), QColor(192, 192, 192));
    EXPECT_EQ(image.pixelColor(pixelOf(46, centreMiddle(46))), QColor(192, 192, 192));
    // An untouched tooth is white with its diagonals.
    EXPECT_EQ(image.pixelColor(pixelOf(11, {40, 240})), QColor(255, 255, 255));
}

TEST(OdontogramDrawing, TheLegendIsThePalette) {
    OdontogramModel model;
    model.legend.karies = QColor(10, 20, 30);
    model.SelectedAction = ActKaries;
    model.toothBoxClick(18, Button::Left, {400, 240});
    EXPECT_EQ(model.drawing(18).fill[Kanan], QColor(10, 20, 30));
    EXPECT_EQ(renderChart(model).pixelColor(pixelOf(18, {440, 240})), QColor(10, 20, 30));
}

TEST(DentalTexts, RomanMonthsAndTheDocumentNumber) {
    const char* const roman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(romanMonth(m), roman[m - 1]) << m;
    EXPECT_EQ(documentNumber("0123456", QDate(2024, 3, 5)), "Nomor: 0123456/RSUD/III/2024");
    EXPECT_EQ(documentNumber("00211001", QDate(2026, 12, 31)), "Nomor: 00211001/RSUD/XII/2026");
}

TEST(DentalTexts, AgeSplitsIntoItsThreeBoxes) {
    struct Case {
        const char* text;
        std::array<QString, 3> parts;
    };
    const Case cases[] = {
        {"7 thn 2 bln 9 hari", {"7", "2", "9"}},
        {"12 thn 3 bln 4 hari", {"12", "3", "4"}},
        {"34 thn 1 hari", {"34", "0", "1"}},
        {"5 bln", {"0", "5", "0"}},
        {"", {"", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitAge(c.text), c.parts) << c.text;
}

TEST(DentalTexts, KeysAreTenDigits) {
    EXPECT_EQ(tenDigits("124"), "0000000124");
    EXPECT_EQ(tenDigits("1"), "0000000001");
    EXPECT_EQ(tenDigits("12345678901"), "12345678901");
}

} // namespace
