/*
 * Shows the pages as one long column and works out from the scroll positions, at each paint and
 * each double click, which of them are in view. Both go through `pages_in_view`, so a click lands
 * on what was drawn. The scroll ranges depend on the pagination and the viewport, so they are set
 * again when either changes. A vertical scroll value means pixels only once multiplied by
 * `pixels_a_scroll_unit_`.
 */
#include "runtime/output/print_preview.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

#include "runtime/drawing/colours.h"
#include "runtime/output/ruler.h"

namespace perivane {
namespace {

constexpr int side_gap = 8;
/// Over each page; its number stands there.
constexpr int page_gap = 20;
constexpr int pixels_a_scroll_step = 22;
// Well below the largest int, so that `repaginate` can add the page step to the maximum without
// overflow.
constexpr qint64 longest_scroll_range = 1'000'000'000;

}  // namespace

PrintPreview::PrintPreview() {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAccessibleName("打印预览");
    horizontalScrollBar()->setSingleStep(pixels_a_scroll_step);
    verticalScrollBar()->setSingleStep(pixels_a_scroll_step);
}

void PrintPreview::repaginate() {
    // The same part of the list stays in view when the pages grow or shrink.
    QScrollBar& bar = *verticalScrollBar();
    // Maximum plus page step is the whole column in scroll units. The share is taken before the
    // ranges change, since a smaller range pulls the value in. At 500 of 1500 + 500 it is 0.25,
    // and a column grown to 4000 then puts the bar at 1000.
    const double scrolled = static_cast<double>(bar.value()) / std::max(bar.maximum() + bar.pageStep(), 1);
    pagination_ = Pagination(*this);
    update_scroll_ranges();
    bar.setValue(qRound(scrolled * (bar.maximum() + bar.pageStep())));
    viewport()->update();
}

QRect PrintPreview::desk() const {
    const int rulers = settings().preview_rulers ? ruler_thickness : 0;
    return viewport()->rect().adjusted(rulers, rulers, 0, 0);
}

void PrintPreview::update_scroll_ranges() {
    const qint64 pages = settings().preview ? pagination_.page_count() : 0;
    const qint64 length = pages * (page_gap + page_size().height()) + side_gap;
    // A unit is one pixel until the column reaches the limit. A column of 2,500,000,000 pixels
    // gives 3, and the bar then counts to about 833 million, which fits its int.
    pixels_a_scroll_unit_ = length / longest_scroll_range + 1;
    verticalScrollBar()->setRange(0, static_cast<int>(std::max(length - desk().height(), 0LL) / pixels_a_scroll_unit_));
    verticalScrollBar()->setPageStep(static_cast<int>(desk().height() / pixels_a_scroll_unit_));

    const int width = pages > 0 ? page_size().width() + 2 * side_gap : 0;
    horizontalScrollBar()->setRange(0, std::max(width - desk().width(), 0));
    horizontalScrollBar()->setPageStep(desk().width());
}

std::vector<PrintPreview::PageInView> PrintPreview::pages_in_view() const {
    if (!settings().preview) return {};
    const QSize size = page_size();
    const int pitch = page_gap + size.height();
    const qint64 scrolled = verticalScrollBar()->value() * pixels_a_scroll_unit_;
    // Centred, or at the side gap when there is no room. A page 600 wide on a desk of 400 scrolls
    // by up to 216, so its right edge ends 8 short of the desk's.
    const int x =
        desk().left() + std::max((desk().width() - size.width()) / 2, side_gap) - horizontalScrollBar()->value();

    std::vector<PageInView> pages;
    // With a pitch of 1020 and 2500 pixels scrolled, page 3 comes first and its caption strip
    // starts 460 above the desk.
    int number = static_cast<int>(scrolled / pitch) + 1;
    int y = desk().top() - static_cast<int>(scrolled % pitch);
    for (; y <= desk().bottom() && number <= pagination_.page_count(); y += pitch, ++number)
        pages.push_back({number, {QPoint(x, y + page_gap), size}});
    return pages;
}

GridClick PrintPreview::hit_test(QPoint point) const {
    for (const PageInView& page : pages_in_view()) {
        // A part of a page that lies under a ruler does not count. Dividing by the zoom undoes the
        // scaling in `paint_page`.
        if (page.rect.intersected(desk()).contains(point))
            return pagination_.hit_test(page.number, QPointF(point - page.rect.topLeft()) / zoom());
    }
    return {};
}

void PrintPreview::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), colours::workspace);
    if (!settings().preview) return;
    if (pagination_.page_count() == 0)
        return painter.drawText(viewport()->rect(), Qt::AlignCenter, Pagination::no_room);

    const std::vector<PageInView> pages = pages_in_view();
    for (const PageInView& page : pages) paint_page(painter, page);
    // Last, because pages that are partly scrolled out reach into the strips of the rulers.
    if (settings().preview_rulers) paint_rulers(painter, pages);
}

void PrintPreview::paint_page(QPainter& painter, const PageInView& page) const {
    const QRect caption(desk().left(), page.rect.top() - page_gap, desk().width(), page_gap);
    painter.drawText(caption, Qt::AlignCenter,
                     QString("第 %1 页，共 %2 页").arg(page.number).arg(pagination_.page_count()));
    painter.fillRect(page.rect.translated(2, 2), colours::grey_text);
    painter.fillRect(page.rect, Qt::white);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);  // or some of the rules vanish at a small zoom
    painter.translate(page.rect.topLeft());
    painter.scale(zoom(), zoom());
    pagination_.paint_page(painter, page.number);
    painter.restore();
}

void PrintPreview::paint_rulers(QPainter& painter, const std::vector<PageInView>& pages) const {
    const QRect top(0, 0, viewport()->width(), ruler_thickness);
    const QRect left(0, 0, ruler_thickness, viewport()->height());
    painter.fillRect(top, colours::button_face);
    painter.fillRect(left, colours::button_face);
    for (const PageInView& page : pages)
        paint_ruler(painter, Qt::Vertical, page.rect.top(), page.rect.height(), zoom());
    if (!pages.empty()) paint_ruler(painter, Qt::Horizontal, pages[0].rect.left(), pages[0].rect.width(), zoom());
    // The scales of such pages run into the corner too, so it is cleared after both.
    painter.fillRect(top & left, colours::button_face);
}

void PrintPreview::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) on_doubleclicked(hit_test(event->position().toPoint()));
}

void PrintPreview::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Home) return verticalScrollBar()->triggerAction(QScrollBar::SliderToMinimum);
    if (event->key() == Qt::Key_End) return verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace perivane
