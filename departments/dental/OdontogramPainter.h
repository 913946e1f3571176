#pragma once
// Draws the odontogram of a model: every tooth box with its surface fills,
// the two fixed diagonals, the centre box with its symbols and labels, the
// grey box of a hidden tooth and the tooth numbers; and the legend symbols.
// The painter works in twips (15 to a screen pixel).
#include "departments/dental/OdontogramModel.h"

#include <QImage>
#include <QPainter>
#include <QSize>

namespace dental {

// The chart picture's background, behind the tooth boxes.
QColor chartBackground();

// The whole chart picture, its top left at the painter's origin (in pixels).
void paintChart(QPainter& painter, const OdontogramModel& model);

// One symbol in a box of `inner` twips, with the line width in pixels the box
// draws with; `bridge` is the colour of the bridge line (the legend box of
// "Mahkota Logam").
void paintSymbol(QPainter& painter, Symbol symbol, QSize inner, int widthPx, const QColor& bridge);

// The chart as an image of the chart picture's size in pixels.
QImage renderChart(const OdontogramModel& model);

} // namespace dental
