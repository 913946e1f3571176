/*
 * Builds fonts and line layouts on a grid of kTextUnitsPerMm text units per millimetre, so
 * measuring and drawing use the same lines. layoutText stacks the lines from the top of the box.
 * textLines and textHeightMm turn those lines back into millimetres, and textTopMm shifts the
 * block for vertical alignment.
 */
#include "platform/document/TextMetrics.h"

#include <QFontMetricsF>
#include <QTextOption>

#include <cmath>

namespace platform::document {

QFont textFont(const FontSpec& spec) {
    QFont font(spec.family);
    // The pixel size is the point size in text units, rounded and at least 1: 9 pt is 3.175 mm,
    // 31.75 units, so 32 pixels.
    font.setPixelSize(qMax(1, int(std::lround(pointsToMm(spec.pointSize) * kTextUnitsPerMm))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // Metrics must not depend on the device: no hinting, fractional positions.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QString displayText(const QString& text) {
    QString out = text;
    // CR LF must go first, or its CR would become a second line break.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QChar('\r'), QChar('\n'));
    // The layout breaks lines at LineSeparator, so every newline becomes one.
    out.replace(QChar('\n'), QChar::LineSeparator);
    return out;
}

std::unique_ptr<QTextLayout> layoutText(const QString& text, const FontSpec& font, double widthMm, bool wrap,
                                        int align) {
    auto layout = std::make_unique<QTextLayout>(displayText(text), textFont(font));
    // Only the horizontal bits reach the layout; textTopMm applies the vertical part.
    QTextOption option(Qt::Alignment(align) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    const double width = widthMm * kTextUnitsPerMm;
    double y = 0;
    layout->beginLayout();
    // Lines sit directly under one another with no extra leading, so the bottom of the last line
    // is the height of the whole text.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

double textTopMm(const QTextLayout& layout, double boxHeightMm, int align) {
    const int n = layout.lineCount();
    const double textHeight =
        n > 0 ? (layout.lineAt(n - 1).y() + layout.lineAt(n - 1).height()) / kTextUnitsPerMm : 0.0;
    // Bottom wins when both vertical bits are set; a text taller than the box gets a negative
    // offset and starts above the box.
    if (align & Qt::AlignBottom) return boxHeightMm - textHeight;
    if (align & Qt::AlignVCenter) return (boxHeightMm - textHeight) / 2;
    return 0.0;
}

QList<TextLine> textLines(const QString& text, const FontSpec& font, double widthMm, bool wrap) {
    // Left alignment is enough here: only line starts, lengths and heights are read, and
    // horizontal alignment changes none of them.
    const auto layout = layoutText(text, font, widthMm, wrap, Qt::AlignLeft);
    QList<TextLine> out;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        out << TextLine{line.textStart(), line.textLength(), line.y() / kTextUnitsPerMm,
                        (line.y() + line.height()) / kTextUnitsPerMm};
    }
    return out;
}

double textHeightMm(const QString& text, const FontSpec& font, double widthMm, bool wrap) {
    const QList<TextLine> lines = textLines(text, font, widthMm, wrap);
    // With no lines, the height of one line of the font is used.
    if (lines.isEmpty()) return QFontMetricsF(textFont(font)).height() / kTextUnitsPerMm;
    return lines.back().bottomMm;
}

} // namespace platform::document
