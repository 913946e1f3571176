/*
 * Draws the service icon at six sizes into one QIcon, each on its own transparent pixmap, so every
 * use can take a ready-drawn size instead of a scaled one.
 */
#include "service/host/ServiceIcon.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace service::host {

QIcon serviceIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 96}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // Scales a 16-unit design grid. At size 48, m is 3, so the body rectangle becomes (3, 15,
        // 42, 21) with corners of radius 4.5.
        const qreal m = size / 16.0;
        // A printer: body, paper coming out, and a green ready light.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x4e, 0x8c));
        p.drawRoundedRect(QRectF(1 * m, 5 * m, 14 * m, 7 * m), 1.5 * m, 1.5 * m);
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), 0.6 * m));
        // Paper above the body, outlined in the body's colour.
        p.drawRect(QRectF(4 * m, 1 * m, 8 * m, 5 * m));
        // Drawn after the body, so the outgoing paper lies over its lower half.
        p.drawRect(QRectF(4 * m, 10 * m, 8 * m, 5 * m));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2e, 0xa0, 0x43));
        p.drawEllipse(QRectF(12 * m, 6.5 * m, 1.5 * m, 1.5 * m));
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace service::host
