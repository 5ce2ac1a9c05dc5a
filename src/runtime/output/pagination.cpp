/*
 * Lays the rows of a store out on paper, then paints pages or finds what lies under a point on
 * one. The constructor does all the measuring: paper, margins, page heading, column strips and the
 * number of pages. page_at() then works out what a page holds, and paint_page() and hit_test()
 * both rely on it. When the paper has no room, the constructor returns before any strip is made;
 * page_count() is then 0 and page_at(), which divides by the number of strips, must not be called.
 */
#include "runtime/output/pagination.h"

#include <algorithm>

#include "runtime/drawing/fonts.h"
#include "runtime/drawing/units.h"
#include "runtime/grid/band_painter.h"
#include "runtime/output/printers.h"

namespace perivane {
namespace {

constexpr double pixels_a_point = 96.0 / 72;
/// Less room across than this would cut every column into shreds.
constexpr int narrowest_strip = 48;

// Black and greys, which every printer has.
constexpr QColor ink{0, 0, 0};
constexpr QColor rule{150, 150, 150};
constexpr BandLook row_look{.text = ink, .rule = rule};
constexpr BandLook shaded_look{.back = {235, 235, 235}, .text = ink, .rule = rule};

/// What the settings leave open, or ask for in vain, is the printer's.
QPageLayout paper_for(const PrintSettings& settings) {
    PrinterSetup setup = default_printer().value_or(PrinterSetup{.paper = Printer().own_paper});
    if (settings.orientation == PrintSettings::landscape) setup.orientation = QPageLayout::Landscape;
    if (settings.orientation == PrintSettings::portrait) setup.orientation = QPageLayout::Portrait;
    return {setup.printer.paper(settings.paper_size).value_or(setup.paper), setup.orientation, QMarginsF()};
}

QMarginsF margins_of(const PrintSettings& settings) {
    // Negative margins count as none.
    const auto across = [](int units) { return pixels_across(std::max(units, 0)); };
    const auto down = [](int units) { return pixels_down(std::max(units, 0)); };
    return QMargins(across(settings.margin_left), down(settings.margin_top), across(settings.margin_right),
                    down(settings.margin_bottom));
}

/// Where the strip that begins at `left` ends: after the last column that fits, or inside one that fits on no page.
int strip_end(const Arrangement& whole, int left, int room) {
    if (whole.width() - left <= room) return whole.width();
    int end = left + room;
    for (const PlacedObject& placed : whole.objects()) {
        const QRect& rect = placed.rect;
        // With columns at 0, 60 and 120, each 60 wide, and a room of 100, the strips end at 60,
        // 120 and 180. A column that begins at `left` and is too wide is passed over, so the strip
        // ends inside it and still moves on.
        const bool is_cut = placed.object->band == Band::detail && rect.right() >= left + room;
        if (is_cut && rect.left() > left) end = std::min(end, rect.left());
    }
    return end;
}

std::vector<Arrangement> cut_into_strips(const Arrangement& whole, int room) {
    std::vector<Arrangement> strips;
    int left = 0;
    // Runs once even for a width of 0, so there is at least one strip.
    do {
        const int end = strip_end(whole, left, room);
        strips.push_back(whole.strip(left, end - left));
        left = end;
    } while (left < whole.width());
    return strips;
}

}  // namespace

double zoom_factor(int per_cent) {
    return per_cent > 0 ? std::min(per_cent, largest_zoom) / 100.0 : 1;
}

Pagination::Pagination(const DataStore& store) : store_(&store), paper_(paper_for(store.definition().print)) {
    const PrintSettings& settings = store.definition().print;
    const double zoom = zoom_factor(settings.zoom);
    const QMarginsF margins = margins_of(settings);
    // The margins are not zoomed: with a left margin of 40 and a zoom of 2, x 10 comes to 60.
    to_room_.translate(margins.left(), margins.top()).scale(zoom, zoom);

    // Measured before zooming: paper 800 wide with margins of 40 has 360 at a zoom of 2.
    const QSizeF room = paper_size().shrunkBy(margins) / zoom;
    int heading_height = 0;
    if (!settings.heading.text.isEmpty()) {
        heading_ = to_pixels(settings.heading.bounds);
        heading_.setRight(std::min(heading_.right(), static_cast<int>(room.width()) - 1));
        heading_height = heading_.bottom() + 1;
    }
    // The shift is applied first and so is zoomed along with the page heading.
    to_paper_ = QTransform::fromTranslate(0, heading_height) * to_room_;

    const Arrangement whole(store.definition());
    const double under_headings = room.height() - heading_height - whole.height_of(Band::header);
    const int row_height = whole.height_of(Band::detail);
    const int totals_height = whole.height_of(Band::summary);
    // A row and the totals must each fit under the headings, so that the totals can take a page
    // alone.
    if (room.width() < narrowest_strip || under_headings < std::max(row_height, totals_height)) return;

    strips_ = cut_into_strips(whole, static_cast<int>(room.width()));
    rows_a_page_ = static_cast<int>(under_headings / row_height);
    // 45 rows at 20 a page make 3 pages down, the last with 5 rows; no rows still make one.
    pages_down_ = std::max(store.row_count() - 1, 0) / rows_a_page_ + 1;
    const int last_rows = store.row_count() - (pages_down_ - 1) * rows_a_page_;
    // Totals that do not fit under the last rows go on a page of their own.
    if (last_rows * row_height + totals_height > under_headings) ++pages_down_;
}

QSizeF Pagination::paper_size() const {
    return paper_.fullRect(QPageLayout::Point).size() * pixels_a_point;
}

int Pagination::Page::top_of_line(int line) const {
    return columns.height_of(Band::header) + line * columns.height_of(Band::detail);
}

Pagination::Page Pagination::page_at(int page) const {
    // With 3 strips, page 5 is the second strip of the second set of rows.
    const auto [down, across] = std::div(page - 1, static_cast<int>(strips_.size()));
    const int rows_before = down * rows_a_page_;
    // The count drops to 0 on a page that holds only the totals. The strip is passed by reference,
    // so the page must not outlive this object.
    return {strips_[across], rows_before + 1, std::clamp(store_->row_count() - rows_before, 0, rows_a_page_),
            down == pages_down_ - 1};
}

void Pagination::paint_heading(QPainter& painter) const {
    const PageHeading& heading = store_->definition().print.heading;
    if (heading.text.isEmpty() || heading_.isEmpty()) return;
    const TextLook& look = heading.look;
    painter.save();
    // Combined with the painter's own transform, so that the caller's scale for the device holds.
    painter.setTransform(to_room_, true);
    painter.setFont(make_font(look.face.isEmpty() ? standard_face : look.face, look.points,
                              look.bold ? QFont::Bold : QFont::Normal));
    painter.setPen(ink);
    const QString text = painter.fontMetrics().elidedText(heading.text, Qt::ElideRight, heading_.width());
    painter.drawText(heading_, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter.restore();
}

void Pagination::paint_page(QPainter& painter, int page) const {
    paint_heading(painter);
    const Page content = page_at(page);
    const Arrangement& columns = content.columns;
    const int rows_end = content.top_of_line(content.rows);
    const QRect table(0, 0, columns.width(), rows_end + (content.has_totals ? columns.height_of(Band::summary) : 0));

    painter.save();
    painter.setTransform(to_paper_, true);
    // Cuts off whatever reaches beyond the strip, within any clip the caller has set.
    painter.setClipRect(table, Qt::IntersectClip);
    paint_band(painter, *store_, columns, Band::header, 0, 0, shaded_look);
    for (int line = 0; line < content.rows; ++line)
        paint_band(painter, *store_, columns, Band::detail, content.first_row + line, content.top_of_line(line),
                   row_look);
    if (content.has_totals) paint_band(painter, *store_, columns, Band::summary, 0, rows_end, shaded_look);
    if (!columns.is_form()) {
        // The bands rule only their bottom and right edges.
        painter.fillRect(0, 0, table.width(), 1, rule);
        painter.fillRect(0, 0, 1, table.height(), rule);
    }
    painter.restore();
}

GridClick Pagination::hit_test(int page, QPointF point) const {
    const Page content = page_at(page);
    const QPoint at = to_paper_.inverted().map(point).toPoint();
    const auto hit = [&](Band band, int top, int row) {
        const PlacedObject* placed = content.columns.object_at(band, at - QPoint(0, top));
        // Without an object the row is lost too, unlike in GridView::hit_test().
        return placed ? GridClick{row, placed->object->name} : GridClick();
    };

    if (at.x() < 0 || at.x() >= content.columns.width()) return {};
    if (at.y() < content.top_of_line(0)) return hit(Band::header, 0, 0);
    const int line = (at.y() - content.top_of_line(0)) / content.columns.height_of(Band::detail);
    if (line < content.rows) return hit(Band::detail, content.top_of_line(line), content.first_row + line);
    return content.has_totals ? hit(Band::summary, content.top_of_line(content.rows), 0) : GridClick();
}

}  // namespace perivane
