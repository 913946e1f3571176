#pragma once
// Text is measured by the layout and drawn by the painter with the same lines: both lay
// it out here, on a fixed grid of text units, so a wrap seen in a test is the wrap on paper.
#include "platform/document/RenderedDocument.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

#include <memory>

namespace platform::document {

constexpr double kTextUnitsPerMm = 10.0;

// The font at its physical size, in text units (pixels of the grid).
QFont textFont(const FontSpec& spec);

// The text as it is drawn: CR LF and lone CR become line breaks.
QString displayText(const QString& text);

struct TextLine {
    int start = 0;
    int length = 0;
    double topMm = 0;
    double bottomMm = 0;
};

// Lines of the text in a box `widthMm` wide (no breaks but the text's own when !wrap).
QList<TextLine> textLines(const QString& text, const FontSpec& font, double widthMm, bool wrap);
// Height of those lines in mm (one line's height for an empty text).
double textHeightMm(const QString& text, const FontSpec& font, double widthMm, bool wrap);

// A laid-out text, ready to draw at the top-left of its box (text units).
std::unique_ptr<QTextLayout> layoutText(const QString& text, const FontSpec& font, double widthMm, bool wrap,
                                        int align);

// Offset from the top of a box `boxHeightMm` high to the top of the laid-out text, for
// the vertical part of `align` (top, centre or bottom).
double textTopMm(const QTextLayout& layout, double boxHeightMm, int align);

} // namespace platform::document
