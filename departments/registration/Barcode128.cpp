/*
 * Turns a number into its Code 128-B modules and paints them one pixel per module into a white
 * picture. The quiet zones are cut off, and an error text is drawn instead when nothing can be
 * encoded.
 */
#include "departments/registration/Barcode128.h"

#include "platform/report/Barcode.h"

#include <QPainter>

#include <cmath>

namespace registration {

namespace {
constexpr int kTwipsPerPixel = 15;
constexpr int kFirstColumn = 20;
constexpr int kTopRow = 1;
constexpr int kBottomRow = 58;
// encodeCode128B surrounds the symbol with this many quiet modules each side.
constexpr int kQuietZone = 10;
} // namespace

QString barcodeNumberText(double value) {
    // Integral values under 1e15 in size print as plain digits, 42.0 giving "42"; others take 15
    // significant digits uppercased, 1e20 giving "1E+20".
    if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(qint64(value));
    return QString::number(value, 'g', 15).toUpper();
}

QByteArray barcode128Modules(double value) {
    const QByteArray symbol = platform::report::encodeCode128B(barcodeNumberText(value));
    // A symbol no longer than both quiet zones together carries no modules, so the result is
    // empty.
    if (symbol.size() <= 2 * kQuietZone) return {};
    return symbol.mid(kQuietZone, symbol.size() - 2 * kQuietZone);
}

QImage DrawBarcode128(double value, int widthTwips) {
    // A card picture of 2295 by 525 twips becomes 153 by 35 pixels.
    QImage picture(widthTwips / kTwipsPerPixel, kPictureHeight / kTwipsPerPixel, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QByteArray modules = barcode128Modules(value);
    QPainter painter(&picture);
    if (modules.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(QPoint(0, painter.fontMetrics().ascent()), QStringLiteral("Invalid Character(s)"));
        return picture;
    }
    // With a 35-pixel picture the bottom is row 34, so bars run from row 1 to row 34.
    const int bottom = std::min(kBottomRow, picture.height() - 1);
    for (int i = 0; i < modules.size(); ++i) {
        if (modules.at(i) != 1) continue;
        const int x = kFirstColumn + i;
        // Modules past the right edge are dropped: a 153-pixel picture holds 133 modules from
        // column 20.
        if (x >= picture.width()) break;
        for (int y = kTopRow; y <= bottom; ++y)
            picture.setPixelColor(x, y, Qt::black);
    }
    return picture;
}

} // namespace registration
