/*
 * Paints the odontogram in twips. paintChart scales the painter down by the twips-per-pixel
 * factor, fills the background, has paintTooth draw each tooth from the model's ToothDrawing at
 * toothBox(n), and then writes the tooth numbers. Each tooth is drawn in coordinates translated to
 * its own box, and save/restore keeps those translations, pens and clips from reaching the next
 * tooth. paintSymbol is shared with the legend boxes of the chart window, and renderChart paints
 * the same chart into an image.
 */
#include "departments/dental/OdontogramPainter.h"

#include <QFont>
#include <QPolygon>

namespace dental {
namespace {

using namespace geometry;

constexpr int kPixel = kTwipsPerPixel;

// The pixel size is given in painter units, which are twips once paintChart has scaled the
// painter, so labelFont(8, …) asks for 160 units.
QFont labelFont(int pointSize, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // One point is 20 twips.
    font.setPixelSize(pointSize * 20);
    font.setBold(bold);
    return font;
}

// The trapezoid between the box edge and the two diagonals that the lines
// i = from..to of a surface cover.
QPolygon surfacePolygon(Surface s, int L, int W, int T, int H) {
    // The diagonals run corner to corner only because the inner area is square. A vertical line x
    // = a meets them at y = a and y = SH − a, and those are the corners used below. Kiri with L =
    // 100 is (0,0), (100,100), (100,SH−100), (0,SH).
    const int SW = kToothInner, SH = kToothInner;
    auto columns = [&](int a, int b) { return QPolygon({{a, a}, {b, b}, {b, SH - b}, {a, SH - a}}); };
    auto rows = [&](int a, int b) { return QPolygon({{a, a}, {SW - a, a}, {SW - b, b}, {b, b}}); };
    switch (s) {
    case Kiri: return columns(0, L);
    case Kanan: return columns(L + W, SW);
    case Atas: return rows(0, T);
    case Bawah: return rows(T + H, SH);
    // Any other surface, such as Depan, gets an empty polygon; the centre is filled separately by
    // paintTooth.
    default: return {};
    }
}

void drawLabel(QPainter& p, const ToothLabel& label, QRect where) {
    if (label.caption.isEmpty()) return;
    p.setPen(label.colour);
    p.setFont(labelFont(label.pointSize, true));
    p.drawText(where, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, label.caption);
}

void paintTooth(QPainter& p, const OdontogramModel& model, int n) {
    const QRect box = toothBox(n);
    const ToothDrawing& d = model.drawing(n);
    // This save pairs with both restore calls below. The hidden branch must restore before it
    // returns, or the next tooth would be drawn inside this box's translation.
    p.save();
    p.translate(box.topLeft());
    if (d.hidden) {
        // The grey box behind the tooth box.
        p.fillRect(QRect(0, 0, kToothBox, kToothBox), QColor(192, 192, 192));
        p.restore();
        return;
    }
    // The box's border is one pixel; its inside is what the coordinates measure.
    p.fillRect(QRect(0, 0, kToothBox, kToothBox), Qt::black);
    p.translate(kPixel / 2, kPixel / 2);
    p.fillRect(QRect(0, 0, kToothInner, kToothInner), OdontogramModel::background());
    const int L = centreLeft(n), T = kCentreTop, W = kCentreBox, H = kCentreBox;
    // With no pen the four trapezoids are filled but not outlined; the diagonals drawn afterwards
    // cover the seams between them.
    p.setPen(Qt::NoPen);
    for (Surface s : {Kiri, Kanan, Atas, Bawah}) {
        p.setBrush(d.fill[s]);
        p.drawPolygon(surfacePolygon(s, L, W, T, H));
    }
    p.setBrush(Qt::NoBrush);
    // The two fixed lines stay visible over any fill.
    p.setPen(QPen(Qt::black, kPixel));
    p.drawLine(0, 0, 480, 480);
    p.drawLine(-15, 480, 480, -15);

    // The centre box: border, background, symbols, labels on top.
    p.translate(L, T);
    // The black fill stays visible only around the inner fill drawn one pixel further in, which
    // makes the centre box's frame.
    p.fillRect(QRect(0, 0, W, H), Qt::black);
    p.translate(kPixel, kPixel);
    p.fillRect(QRect(0, 0, kCentreInner, kCentreInner), d.fill[Depan]);
    // The clip keeps symbol lines and labels inside the centre box. TextDontClip in drawLabel only
    // stops clipping to the label's own rectangle, not to this clip. The final restore removes the
    // clip.
    p.setClipRect(QRect(0, 0, kCentreInner, kCentreInner));
    // SisaAkar is drawn 2 pixels wide and every other symbol 3; LegendBox uses the same rule.
    for (Symbol symbol : d.symbols)
        paintSymbol(p, symbol, QSize(kCentreInner, kCentreInner), symbol == Symbol::SisaAkar ? 2 : 3,
                    model.legend.mahkotaLogam);
    drawLabel(p, d.label, QRect(0, 0, 75, 195));
    drawLabel(p, d.anomaly, QRect(60, 0, 45, 195));
    p.restore();
}

} // namespace

QColor chartBackground() {
    return QColor(240, 240, 240);
}

// The pen width is widthPx screen pixels expressed in twips, and FlatCap ends the lines exactly at
// the box edges. Most coordinates scale with `inner`, but the fixed offsets of 50, 75 and 150
// twips stay the same in any box size.
void paintSymbol(QPainter& p, Symbol symbol, QSize inner, int widthPx, const QColor& bridge) {
    const int CW = inner.width(), CH = inner.height();
    QColor colour;
    switch (symbol) {
    case Symbol::NonVital:
    case Symbol::GigiHilang: colour = QColor(255, 0, 0); break;
    case Symbol::SisaAkar: colour = QColor(0, 0, 255); break;
    case Symbol::Jembatan: colour = bridge; break;
    case Symbol::GigiTiruanLepas: colour = QColor(255, 255, 0); break;
    }
    p.save();
    p.setPen(QPen(colour, widthPx * kPixel, Qt::SolidLine, Qt::FlatCap));
    switch (symbol) {
    // A step: along the bottom for the first third, a diagonal up to two thirds, then along the
    // top.
    case Symbol::NonVital:
        p.drawLine(0, CH, CW / 3, CH);
        p.drawLine(CW / 3, CH, 2 * CW / 3, 0);
        p.drawLine(2 * CW / 3, 0, CW, 0);
        break;
    // An inverted T: a centre post ending 50 twips above the bottom, with a crossbar at that
    // height.
    case Symbol::SisaAkar:
        p.drawLine(CW / 2, 0, CW / 2, CH - 50);
        p.drawLine(0, CH - 50, CW, CH - 50);
        break;
    case Symbol::GigiHilang:
        p.drawLine(0, 0, CW, CH);
        p.drawLine(0, CH, CW, 0);
        break;
    case Symbol::Jembatan: p.drawLine(0, 75, CW, 75); break;
    case Symbol::GigiTiruanLepas: p.drawLine(0, 150, CW, 150); break;
    }
    p.restore();
}

void paintChart(QPainter& p, const OdontogramModel& model) {
    p.save();
    // Everything below is given in twips; with this scale, kChartWidth twips cover kChartWidth /
    // kPixel pixels.
    p.scale(1.0 / kPixel, 1.0 / kPixel);
    p.fillRect(QRect(0, 0, kChartWidth, kChartHeight), chartBackground());
    for (int n : teeth()) paintTooth(p, model, n);
    // The tooth numbers under the boxes.
    p.setPen(Qt::black);
    p.setFont(labelFont(8, false));
    for (int n : teeth()) {
        const QRect box = toothBox(n);
        // Each number sits 480 twips below its box's top and 140 in from its left, in a 300 × 195
        // twip rectangle.
        p.drawText(QRect(box.left() + 140, box.top() + 480, 180 + 120, 195), Qt::AlignLeft | Qt::AlignTop,
                   QString::number(n));
    }
    p.restore();
}

QImage renderChart(const OdontogramModel& model) {
    // Integer division gives whole pixels, the same size ChartPicture uses; any remainder of the
    // twip size is dropped.
    QImage image(kChartWidth / kPixel, kChartHeight / kPixel, QImage::Format_RGB32);
    image.fill(chartBackground());
    QPainter p(&image);
    paintChart(p, model);
    return image;
}

} // namespace dental
