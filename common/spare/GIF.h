#pragma once
// Writes a picture as a GIF file: one 256-colour global table, 9-bit LZW codes
// with a fresh string table per row, and an optional transparent colour.
#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>

namespace common::spare {

class GIF : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // False at once while this instance is still saving an earlier picture.
    // A picture that cannot be read or a file that cannot be replaced raises
    // a ComError. An 8-bit indexed picture keeps its own colour table; any
    // other is reduced to the 125 colours of the levels 0, 64, 128, 192, 255.
    bool SaveGIF(const QImage& pic, const QString& sFileName, bool UseTrans = false,
                 const QColor& TransColor = QColor(Qt::black));

signals:
    // After every tenth row, with the share of rows done.
    void Progress(int Percents);

private:
    bool busy_ = false;
};

} // namespace common::spare
