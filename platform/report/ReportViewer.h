#pragma once
// The report viewer a report window fills its client area with (the window's member
// `CRViewer1`): the laid-out pages of one Report, with zoom and page navigation.
#include "platform/document/RenderedDocument.h"

#include <QWidget>

class QLabel;
class QScrollArea;
class QToolButton;
class QComboBox;

namespace platform::report {

class Report;

class CRViewer : public QWidget {
    Q_OBJECT
public:
    explicit CRViewer(QWidget* parent = nullptr);
    ~CRViewer() override;

    // The report to show (not owned; the window owns it). Nothing is laid out until ViewReport.
    void setReportSource(Report* report);
    Report* reportSource() const { return report_; }
    // Lays the report out and shows its first page. Raises common::ComError as Report::render.
    void ViewReport();
    // 1: page width; 2: whole page; 25..400: percent of the printed size.
    void Zoom(int level);
    // Lays the report out again (after a printer setup) and keeps the page shown when it still exists.
    void Refresh();

    int zoomLevel() const { return zoom_; }
    int pageCount() const { return doc_.pageCount(); }
    int currentPage() const { return page_; } // 0-based
    void showPage(int page);
    const document::RenderedDocument& document() const { return doc_; }

signals:
    void pageChanged(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updatePage();
    Report* report_ = nullptr;
    document::RenderedDocument doc_;
    int zoom_ = 1;
    int page_ = 0;
    QScrollArea* scroll_ = nullptr;
    QLabel* pageImage_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QToolButton* first_ = nullptr;
    QToolButton* prev_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* last_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
};

// The member name the windows use.
using CRViewer1 = CRViewer;

} // namespace platform::report
