/*
 * Builds printer-drawn documents as RenderedDocument pages of placed text and pictures, measured
 * against a 1200-dpi image, and sends each as one PDF job. The first line, picture or page break
 * opens a document and fixes its paper from the current printer; print and paintPicture append to
 * the last page; endDoc trims trailing blank pages, then sends and captures the PDF.
 */
#include "platform/printing/Printer.h"

#include "platform/document/PdfWriter.h"

#include "common/error/ComError.h"
#include "platform/printing/Capture.h"
#include "platform/printing/PrinterChoice.h"

#include <QFont>
#include <QFontMetricsF>

namespace platform::printing {
namespace {

// A stand-in for the printer's device context: fonts are measured at the
// resolution the job is painted at, so line heights match the printout.
const QImage& measureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 1200 dpi over 0.0254 m per inch rounds to 47244 dots per metre.
        const int dotsPerMeter = int(std::lround(kMeasureDpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

QFontMetricsF metricsOf(const document::FontSpec& wanted) {
    QFont font(wanted.family);
    // A zero or negative size is measured as 1 point, so an unset size still gives a line height.
    font.setPointSizeF(wanted.pointSize > 0 ? wanted.pointSize : 1.0);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    return QFontMetricsF(font, &measureDevice());
}

} // namespace

double lineHeightTwips(const document::FontSpec& font) {
    // For example, a line spacing of 200 device units at 1200 dpi is one sixth of an inch, 240
    // twips.
    return deviceToTwips(metricsOf(font).lineSpacing(), kMeasureDpi);
}

double textWidthTwips(const document::FontSpec& font, const QString& text) {
    return deviceToTwips(metricsOf(font).horizontalAdvance(text), kMeasureDpi);
}

document::FontSpec Printer::defaultFont() {
    document::FontSpec font;
    font.family = QStringLiteral("Tahoma");
    font.pointSize = 10.0;
    return font;
}

QString Printer::deviceName() const {
    // With no choice the backend is asked on every call, so a changed default printer is followed.
    return chosen_.isEmpty() ? printing().defaultPrinter() : chosen_;
}

bool Printer::selectByDeviceName(const QString& name) {
    const QString found = findInstalledPrinter(printing().installedPrinters(), name);
    if (found.isEmpty()) return false;
    chosen_ = found;
    return true;
}

bool Printer::hasContent() const {
    for (const document::RenderedPage& page : doc_.pages)
        if (!page.items.isEmpty()) return true;
    return false;
}

void Printer::beginIfNeeded() {
    if (begun_) return;
    // The paper comes from the printer current when drawing starts; choosing another printer later
    // does not lay the document out again.
    geometry_ = printing().pageGeometry(deviceName());
    if (geometry_.paperMm.isEmpty()) geometry_ = defaultPageGeometry();
    doc_ = document::RenderedDocument{};
    doc_.pageSizeMm = geometry_.paperMm;
    doc_.landscape = geometry_.paperMm.width() > geometry_.paperMm.height();
    begun_ = true;
    // The position set before the first line or picture holds.
    doc_.pages.append(document::RenderedPage{});
}

void Printer::startPage() {
    doc_.pages.append(document::RenderedPage{});
    x_ = 0;
    y_ = 0;
}

void Printer::print(const QString& text) {
    beginIfNeeded();
    const double height = lineHeightTwips(font_);
    const double printableHeight = document::mmToTwips(geometry_.printableMm.height());
    // Breaks only when the line would cross the bottom and the page already holds something, so a
    // line at the top or on an empty page stays put and no run of blank pages can form.
    if (y_ > 0 && y_ + height > printableHeight && !doc_.pages.last().items.isEmpty()) startPage();

    const QPointF origin = geometry_.printableMm.topLeft();
    const double left = origin.x() + document::twipsToMm(x_);
    // The text box reaches at least to the right edge of the printable area.
    const double width =
        qMax(document::twipsToMm(textWidthTwips(font_, text)), geometry_.printableMm.right() - left);
    document::PlacedItem item;
    item.kind = document::ItemKind::Text;
    item.section = QStringLiteral("Printer");
    item.rect =
        QRectF(left, origin.y() + document::twipsToMm(y_), qMax(width, 0.0), document::twipsToMm(height));
    item.text = text;
    item.font = font_;
    doc_.pages.last().items.append(item);

    x_ = 0;
    y_ += height;
}

void Printer::paintPicture(const QImage& picture, double xTwips, double yTwips) {
    // Raised before beginIfNeeded, so a bad picture does not open a document.
    if (picture.isNull())
        throw common::ComError(481, QStringLiteral("Invalid picture"), QString::fromLatin1(kPrintingSource));
    beginIfNeeded();
    const QPointF origin = geometry_.printableMm.topLeft();
    // 25.4 mm over 96 pixels is about 0.265 mm a pixel: a 96-pixel-wide picture is one inch wide.
    const double mmPerPixel = document::kMmPerInch / kPictureDpi;
    document::PlacedItem item;
    item.kind = document::ItemKind::Picture;
    item.section = QStringLiteral("Printer");
    item.rect = QRectF(origin.x() + document::twipsToMm(xTwips), origin.y() + document::twipsToMm(yTwips),
                       picture.width() * mmPerPixel, picture.height() * mmPerPixel);
    item.image = picture;
    doc_.pages.last().items.append(item);
}

void Printer::newPage() {
    beginIfNeeded();
    startPage();
}

void Printer::killDoc() {
    begun_ = false;
    doc_ = document::RenderedDocument{};
    font_ = defaultFont();
    x_ = 0;
    y_ = 0;
}

void Printer::endDoc(const QString& title) {
    if (!begun_ || !hasContent()) {
        killDoc();
        return;
    }
    document::RenderedDocument doc = doc_;
    doc.title = title;
    // A document whose last page is blank (a page break after the last line) ends before that page.
    while (doc.pages.size() > 1 && doc.pages.last().items.isEmpty())
        doc.pages.removeLast();
    // The drawing state is cleared before sending, so a job that raises leaves nothing to be sent
    // again; chosen_ is kept, so deviceName still names the same printer.
    killDoc();
    const QString name = deviceName();
    const QByteArray pdf = document::documentPdf(doc);
    // The PDF is made once, then both sent and captured, as a single copy.
    printing().printPdf(doc, pdf, name, 1, title);
    captureDocument(doc, QStringLiteral("Printer"), title, name, {}, pdf);
}

void Printer::sendRaw(const QByteArray& bytes, const QString& title) {
    printing().printRaw(bytes, deviceName(), title);
}

void Printer::reset() {
    chosen_.clear();
    killDoc();
}

Printer& printer() {
    static Printer instance;
    return instance;
}

} // namespace platform::printing
