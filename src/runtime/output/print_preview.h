#pragma once

#include "runtime/grid/store_view.h"
#include "runtime/output/pagination.h"

namespace perivane {

/// A data store shown as the pages that it would print, one under the other, at the preview zoom and with the rulers of
/// its print settings. Only the pages in view are drawn. It is empty until `PrintSettings::preview` is set.
class PrintPreview : public StoreView {
public:
    PrintPreview();

    const Pagination& pagination() const { return pagination_; }
    /// Lays the pages out anew. It does so itself after any change but that of the default printer.
    void repaginate();

    /// What lies at a point of the viewport.
    GridClick hit_test(QPoint point) const;

    Script<void(const GridClick& click)> on_doubleclicked;

protected:
    void follow(const Change& /*change*/) override { repaginate(); }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* /*event*/) override { update_scroll_ranges(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// A page, and where it stands in the viewport.
    struct PageInView {
        int number;
        QRect rect;
    };

    const PrintSettings& settings() const { return definition().print; }
    double zoom() const { return zoom_factor(settings().preview_zoom); }
    QSize page_size() const { return (pagination_.paper_size() * zoom()).toSize(); }
    /// The viewport without the rulers.
    QRect desk() const;
    std::vector<PageInView> pages_in_view() const;
    void update_scroll_ranges();
    void paint_page(QPainter& painter, const PageInView& page) const;
    void paint_rulers(QPainter& painter, const std::vector<PageInView>& pages) const;

    Pagination pagination_{*this};
    qint64 pixels_a_scroll_unit_ = 1;  // more only where the pages are longer than a scroll bar can count
};

}  // namespace perivane
