#pragma once
// The drawing printer of the service (the documents' `Printer` object):
// tickets, the patient card and raw label formats are composed on it. It has
// a font, a current position in twips from the top-left corner of the
// printable area, prints lines and pictures, and ends the document as one
// job. What it draws is recorded as a RenderedDocument, so the job can be
// read back (by tests, by the capture folder) like any report.
//
// The printer it draws on is process-wide: the default printer at first,
// then whatever selectByDeviceName last chose, for every later job of the run.
#include "platform/document/RenderedDocument.h"
#include "platform/printing/Printing.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform::printing {

// Screen resolution that gives a picture "its own size" (15 twips a pixel).
constexpr double kPictureDpi = 96.0;
// Resolution the drawing printer measures fonts at (QPrinter::HighResolution).
constexpr double kMeasureDpi = 1200.0;

inline double twipsToDevice(double twips, double dpi) {
    return twips * dpi / document::kTwipsPerInch;
}
inline double deviceToTwips(double units, double dpi) {
    return units * document::kTwipsPerInch / dpi;
}

// Height of one printed line of this font (its line spacing), in twips.
double lineHeightTwips(const document::FontSpec& font);
// Width of the text in this font, in twips.
double textWidthTwips(const document::FontSpec& font, const QString& text);

class Printer {
public:
    // The font every document starts with: Tahoma, 10 points.
    static document::FontSpec defaultFont();

    // The printer the next job goes to: the chosen one, else the current
    // default printer (empty when none is installed).
    QString deviceName() const;
    // When at least one printer is installed and one's device name equals
    // `name` exactly (the first such in the installed order), it becomes the
    // printer of this and every later job; otherwise the printer stays as it
    // was. Returns whether a printer was chosen.
    bool selectByDeviceName(const QString& name);

    QString fontName() const { return font_.family; }
    void setFontName(const QString& name) { font_.family = name; }
    double fontSize() const { return font_.pointSize; }
    void setFontSize(double points) { font_.pointSize = points; }
    bool fontBold() const { return font_.bold; }
    void setFontBold(bool on) { font_.bold = on; }
    bool fontItalic() const { return font_.italic; }
    void setFontItalic(bool on) { font_.italic = on; }
    const document::FontSpec& font() const { return font_; }

    // Position of the next line or picture, in twips from the printable area's top-left corner.
    double currentX() const { return x_; }
    void setCurrentX(double twips) { x_ = twips; }
    double currentY() const { return y_; }
    void setCurrentY(double twips) { y_ = twips; }

    // Prints one line at the current position in the current font, then moves
    // to the start of the next line (X to 0, Y down by the font's line height).
    // A line that would run past the printable area starts a new page.
    void print(const QString& text = {});
    // Paints the picture with its top-left corner at (x, y) twips, at its own
    // size (one pixel = 15 twips). The current position does not move.
    void paintPicture(const QImage& picture, double xTwips, double yTwips);
    // Ends the page and starts another at the top-left corner.
    void newPage();
    // Sends the document drawn so far as one job to deviceName(), titled
    // `title`, and starts a new, empty document (position and font back to
    // their defaults). A document with nothing drawn on it sends nothing.
    // Raises common::ComError when the job cannot be sent.
    void endDoc(const QString& title = QStringLiteral("printvb"));
    // Sends the bytes unchanged as one raw job to deviceName() (label formats).
    void sendRaw(const QByteArray& bytes, const QString& title);
    // Throws away what was drawn and not yet ended (a document a failure interrupted).
    void killDoc();

    // The document being drawn (not yet ended).
    const document::RenderedDocument& document() const { return doc_; }
    bool hasContent() const;

    // Back to the state at start: default printer, empty document (tests).
    void reset();

private:
    void beginIfNeeded();
    void startPage();

    QString chosen_;
    document::FontSpec font_ = defaultFont();
    double x_ = 0;
    double y_ = 0;
    bool begun_ = false;
    PageGeometry geometry_;
    document::RenderedDocument doc_;
};

// The service's one drawing printer.
Printer& printer();

} // namespace platform::printing
