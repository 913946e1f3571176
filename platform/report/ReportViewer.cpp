/*
 * Shows the pages of a Report one at a time as an image inside a scroll area, with a toolbar for
 * page navigation and zoom. setReportSource only stores the report and clears the pages;
 * ViewReport and Refresh call render to get a RenderedDocument. Every change of report, page or
 * zoom, and a resize in the fit modes, goes through updatePage. updatePage sets the toolbar state
 * and rasterizes the current page at a resolution derived from the zoom and the viewport.
 */
#include "platform/report/ReportViewer.h"

#include "platform/document/DocumentPainter.h"
#include "platform/report/Report.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform::report {

CRViewer::CRViewer(QWidget* parent) : QWidget(parent) {
    auto* bar = new QHBoxLayout;
    // Creates each tool button as a child of the viewer and appends it to the toolbar layout, so
    // the buttons appear left to right in call order.
    auto button = [&](const QString& text, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        bar->addWidget(b);
        return b;
    };
    first_ = button(QStringLiteral("|<"), tr("First page"));
    prev_ = button(QStringLiteral("<"), tr("Previous page"));
    pageLabel_ = new QLabel(this);
    bar->addWidget(pageLabel_);
    next_ = button(QStringLiteral(">"), tr("Next page"));
    last_ = button(QStringLiteral(">|"), tr("Last page"));
    zoomBox_ = new QComboBox(this);
    // The item data 1 and 2 are the fit modes that Zoom treats specially; the percentage items
    // carry their percent, so selecting an item passes its data straight to Zoom.
    zoomBox_->addItem(tr("Page width"), 1);
    zoomBox_->addItem(tr("Whole page"), 2);
    for (int percent : {50, 75, 100, 150, 200})
        zoomBox_->addItem(QStringLiteral("%1%").arg(percent), percent);
    bar->addWidget(zoomBox_);
    bar->addStretch();

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    pageImage_ = new QLabel;
    pageImage_->setObjectName(QStringLiteral("pageImage"));
    scroll_->setWidget(pageImage_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    connect(first_, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(prev_, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { showPage(pageCount() - 1); });
    connect(zoomBox_, &QComboBox::activated, this,
            [this](int index) { Zoom(zoomBox_->itemData(index).toInt()); });
    updatePage();
}

CRViewer::~CRViewer() = default;

void CRViewer::setReportSource(Report* report) {
    report_ = report;
    doc_ = {};
    page_ = 0;
    updatePage();
}

void CRViewer::ViewReport() {
    if (!report_) return;
    doc_ = report_->render();
    report_->capturePreview(doc_);
    page_ = 0;
    updatePage();
}

void CRViewer::Zoom(int level) {
    // Values 1 and 2 are modes, not percentages; anything else is clamped, e.g. 10 becomes 25 and
    // 500 becomes 400. A percentage not in the box, such as 120, leaves the box's selection as it
    // was.
    zoom_ = (level == 1 || level == 2) ? level : qBound(25, level, 400);
    const int index = zoomBox_->findData(zoom_);
    if (index >= 0) zoomBox_->setCurrentIndex(index);
    updatePage();
}

void CRViewer::Refresh() {
    if (!report_) return;
    const int keep = page_;
    doc_ = report_->render();
    // Keeps the shown page when the new layout still has it; e.g. page 7 of a layout that now has
    // 5 pages becomes page 4, and an empty layout gives 0.
    page_ = qBound(0, keep, qMax(0, doc_.pageCount() - 1));
    updatePage();
}

void CRViewer::showPage(int page) {
    if (doc_.pageCount() == 0) return;
    const int bounded = qBound(0, page, doc_.pageCount() - 1);
    // Skips the redraw and the signal when the page is already shown and drawn, so repeated clicks
    // on an end button do nothing.
    if (bounded == page_ && !pageImage_->pixmap().isNull()) return;
    page_ = bounded;
    updatePage();
    emit pageChanged(page_);
}

void CRViewer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Fixed percentages do not depend on the widget's size, so only the fit modes redraw on
    // resize.
    if (zoom_ == 1 || zoom_ == 2) updatePage();
}

void CRViewer::updatePage() {
    const int count = doc_.pageCount();
    pageLabel_->setText(count ? tr("%1 of %2").arg(page_ + 1).arg(count) : QString());
    first_->setEnabled(page_ > 0);
    prev_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < count);
    last_->setEnabled(page_ + 1 < count);
    // The buttons are set before this return, so an empty document leaves them all disabled and
    // the page label blank.
    if (!count || doc_.pageSizeMm.isEmpty()) {
        pageImage_->setPixmap({});
        pageImage_->resize(0, 0);
        return;
    }
    const QSizeF mm = doc_.pageSizeMm;
    const double screenDpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    double pxPerMm = screenDpi / 25.4 * zoom_ / 100.0;
    // Allows for the scroll area's frame on both sides, a small margin and the vertical scroll
    // bar, so a page-width page does not trigger a horizontal scroll bar; the viewport is never
    // taken below 50 pixels.
    const int frame = 2 * scroll_->frameWidth() + 4;
    const int viewportW =
        qMax(50, scroll_->width() - frame - scroll_->verticalScrollBar()->sizeHint().width());
    const int viewportH = qMax(50, scroll_->height() - frame);
    // At 96 dpi and 100% a millimetre is about 3.78 px, so A4 is about 794 px wide; page width
    // instead gives viewport width over page width, e.g. 800 / 210 ≈ 3.81 px/mm, and whole page
    // takes the smaller of the width and height ratios.
    if (zoom_ == 1) pxPerMm = viewportW / mm.width();
    if (zoom_ == 2) pxPerMm = qMin(viewportW / mm.width(), viewportH / mm.height());
    // Renders at device pixels and then marks the image with the ratio, so on a 2x screen the
    // image has twice the pixels but the label keeps the logical size; the resolution is never
    // below 10 dpi.
    const double dpi = pxPerMm * 25.4 * devicePixelRatioF();
    QImage image = document::renderPageImage(doc_, page_, qMax(10, int(dpi)));
    image.setDevicePixelRatio(devicePixelRatioF());
    pageImage_->setPixmap(QPixmap::fromImage(image));
    pageImage_->resize(image.size() / devicePixelRatioF());
}

} // namespace platform::report
