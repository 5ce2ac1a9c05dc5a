/*
 * Draws a data store as a scrolling list or as a form of one row at a time, and translates between
 * points in the viewport and rows and objects. top_row(), rows_a_page() and summary_top() settle
 * where the bands stand; painting, hit testing and object_rect() build on them, so they agree.
 * Changes to the store arrive in follow(), which updates the arrangement first and then the scroll
 * ranges that depend on it. The vertical scroll bar counts rows, the horizontal one pixels.
 * Selected rows are remembered by id, not by number.
 */
#include "runtime/grid/grid_view.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QScrollBar>
#include <algorithm>

#include "runtime/grid/band_painter.h"

namespace perivane {
namespace {

constexpr int title_bar_height = 22;
constexpr int indicator_width = 3;
constexpr int pixels_a_scroll_step = 20;

/// The button of a grid's title bar, drawn like those of the sheet around it.
class MaximizeButton final : public QAbstractButton {
public:
    explicit MaximizeButton(QWidget* title_bar) : QAbstractButton(title_bar) {
        setCheckable(true);
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(18, 18);
        setAccessibleName("最大化");
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const QRect sign = isChecked() ? QRect(6, 6, 6, 6) : QRect(4, 4, 10, 10);
        QPainter painter(this);
        painter.fillRect(sign, colours::highlight_text);
        painter.fillRect(sign.adjusted(1, 2, -1, -1), colours::highlight);
    }
};

}  // namespace

GridView::GridView() {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    horizontalScrollBar()->setSingleStep(pixels_a_scroll_step);
}

void GridView::select_row(int row, bool selected) {
    if (row == 0) {
        selected_.clear();
        for (int each = 1; selected && each <= row_count(); ++each) selected_.insert(id_of(each));
    } else if (has_row(row) && selected) {
        selected_.insert(id_of(row));
    } else if (has_row(row)) {
        selected_.erase(id_of(row));
    }
    viewport()->update();
}

void GridView::show_row_focus_indicator() {
    row_focus_indicator_ = true;
    viewport()->update();
}

void GridView::set_title(const QString& title, bool with_maximize_button) {
    // Takes the former bar's button and layout with it, as they are its children.
    delete title_bar_;
    title_bar_ = new QLabel(title, this);
    title_bar_->setIndent(2 * cell_padding);
    title_bar_->setAutoFillBackground(true);
    title_bar_->setBackgroundRole(QPalette::Highlight);
    title_bar_->setForegroundRole(QPalette::HighlightedText);
    setAccessibleName(title);
    setViewportMargins(0, title_bar_height, 0, 0);
    if (!with_maximize_button) return;

    auto* button = new MaximizeButton(title_bar_);
    connect(button, &QAbstractButton::toggled, this, [this](bool maximized) {
        // Shrinking back reads the bounds afresh, so no size has to be remembered while the grid
        // is maximized.
        setGeometry(maximized ? parentWidget()->rect() : widget_geometry(bounds()));
        raise();
    });
    auto* line = new QHBoxLayout(title_bar_);
    line->setContentsMargins(0, 2, 2, 2);
    line->addWidget(button, 0, Qt::AlignRight);
}

int GridView::top_row() const {
    // A form shows the current row, or row 1 while there is none; in a list the scroll bar counts
    // from 0, so value 10 puts row 11 on top.
    return arrangement_.is_form() ? std::max(current_row_, 1) : verticalScrollBar()->value() + 1;
}

int GridView::rows_a_page() const {
    const int room =
        viewport()->height() - arrangement_.height_of(Band::header) - arrangement_.height_of(Band::summary);
    // A row cut off at the bottom does not count: 110 pixels at 20 a row are 5. At least 1,
    // however small the viewport.
    return arrangement_.is_form() ? 1 : std::max(room / arrangement_.height_of(Band::detail), 1);
}

/// The totals follow the last row, and stay at the bottom while there are more rows than fit.
int GridView::summary_top() const {
    // A list adds the row that is cut off at the bottom. With bands of 20 pixels, a viewport of
    // 150 and plenty of rows, 6 rows would end at 140, so the totals are held at 130 and cover
    // part of the sixth; with 3 rows they stand at 80.
    const int rows = std::min(row_count() - top_row() + 1, rows_a_page() + (arrangement_.is_form() ? 0 : 1));
    return std::min(arrangement_.height_of(Band::header) + rows * arrangement_.height_of(Band::detail),
                    viewport()->height() - arrangement_.height_of(Band::summary));
}

QRect GridView::object_rect(int row, const QString& object) const {
    const PlacedObject* placed = arrangement_.find(object);
    if (!placed) return {};

    int y = placed->object->band == Band::summary ? summary_top() : 0;
    if (placed->object->band == Band::detail) {
        // A row that is cut off at the bottom counts as scrolled away here, although it is painted
        // and hit_test() finds it.
        if (!has_row(row) || row < top_row() || row >= top_row() + rows_a_page()) return {};
        y = arrangement_.height_of(Band::header) + (row - top_row()) * arrangement_.height_of(Band::detail);
    }
    return placed->rect.translated(-horizontalScrollBar()->value(), y);
}

GridClick GridView::hit_test(QPoint point) const {
    const int header_height = arrangement_.height_of(Band::header);
    const int row_height = arrangement_.height_of(Band::detail);
    GridClick click;
    Band band = Band::header;
    point.rx() += horizontalScrollBar()->value();
    if (point.y() >= summary_top()) {
        band = Band::summary;
        point.ry() -= summary_top();
    } else if (point.y() >= header_height) {
        band = Band::detail;
        // With a header and rows of 20 pixels and row 11 on top, y 65 is row 13, 5 pixels down.
        // The row is kept even where no object lies.
        click.row = top_row() + (point.y() - header_height) / row_height;
        point.setY((point.y() - header_height) % row_height);
    }
    if (const PlacedObject* placed = arrangement_.object_at(band, point)) click.object = placed->object->name;
    return click;
}

void GridView::bring_into_view(int row, const QString& object) {
    // With 5 rows a page and row 11 on top, row 18 moves the top to 14, row 3 moves it to 3, and
    // row 12 leaves it alone.
    if (has_row(row)) verticalScrollBar()->setValue(std::clamp(top_row(), row - rows_a_page() + 1, row) - 1);
    if (const PlacedObject* placed = arrangement_.find(object)) {
        const int reaching = std::max(horizontalScrollBar()->value(), placed->rect.right() + 1 - viewport()->width());
        // An object wider than the viewport shows its left end rather than its right.
        horizontalScrollBar()->setValue(std::min(reaching, placed->rect.left()));
    }
}

void GridView::show_as_current(int row) {
    current_row_ = row;
    viewport()->update();
}

void GridView::show_rows_so_far() {
    // Only the first call of a retrieval resets the view; later ones keep the place the operator
    // has scrolled to.
    if (!std::exchange(rows_so_far_, true)) {
        selected_.clear();
        verticalScrollBar()->setValue(0);
    }
    update_scroll_ranges();
    viewport()->update();
}

void GridView::follow(const Change& change) {
    rows_so_far_ = false;
    if (change.kind == Change::layout) arrangement_ = Arrangement(definition());
    if (change.kind == Change::refilled) selected_.clear();
    current_row_ = std::min(current_row_, row_count());
    update_scroll_ranges();
    if (change.kind == Change::refilled || change.kind == Change::rearranged) verticalScrollBar()->setValue(0);
    viewport()->update();
}

void GridView::update_scroll_ranges() {
    verticalScrollBar()->setRange(0, arrangement_.is_form() ? 0 : std::max(row_count() - rows_a_page(), 0));
    verticalScrollBar()->setPageStep(rows_a_page());
    horizontalScrollBar()->setRange(0, std::max(arrangement_.width() - viewport()->width(), 0));
    horizontalScrollBar()->setPageStep(viewport()->width());

    // A scroll bar that comes or goes makes room or takes it only once the events posted so far are handled, after the
    // list has been painted at the former size: settle the room now, so that the list is painted once. The viewport's
    // resize comes back here; whatever it still changes is left to Qt's own turn.
    const auto is_wrong = [this](const QScrollBar* bar) {
        return isVisible() && bar->isVisibleTo(this) != (bar->minimum() < bar->maximum());
    };
    if (settling_room_ || !(is_wrong(verticalScrollBar()) || is_wrong(horizontalScrollBar()))) return;
    settling_room_ = true;
    // Setting the same margins makes the scroll area lay out its children at once; the flag keeps
    // the resize that follows from starting this again.
    setViewportMargins(viewportMargins());
    settling_room_ = false;
}

void GridView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    const int header_height = arrangement_.height_of(Band::header);
    // Filled before the translation, so that the heading colour spans the viewport however far the
    // columns are scrolled.
    painter.fillRect(0, 0, viewport()->width(), header_height,
                     QColor(definition().layout.heading_colour.value_or(colours::heading.rgb())));
    painter.translate(-horizontalScrollBar()->value(), 0);

    const int bottom = summary_top();
    // summary_top() counts no more rows than are left, so the test against `bottom` also stops
    // after the last row. The totals are painted later, over a row that is cut off.
    for (int row = top_row(), y = header_height; y < bottom; ++row, y += arrangement_.height_of(Band::detail))
        paint_row(painter, row, y);
    paint_band(painter, *this, arrangement_, Band::header, 0, 0, {.rule = colours::border});
    if (rows_so_far_) {
        painter.fillRect(0, bottom, arrangement_.width(), arrangement_.height_of(Band::summary), colours::totals);
    } else {
        paint_band(painter, *this, arrangement_, Band::summary, 0, bottom, {.back = colours::totals});
    }
    paint_band(painter, *this, arrangement_, Band::foreground, 0, 0, {});
}

void GridView::paint_row(QPainter& painter, int row, int y) const {
    BandLook look;
    // The selection wins over the tint of the current row, which a form, showing no other row,
    // goes without.
    if (is_selected(row)) {
        look = {.back = colours::highlight, .text = colours::highlight_text};
    } else if (row == (rows_so_far_ ? 1 : current_row_) && !arrangement_.is_form()) {
        look.back = colours::current_row;
    }
    paint_band(painter, *this, arrangement_, Band::detail, row, y, look);
    if (row == current_row_ && row_focus_indicator_) {
        // One pixel short, to spare the rule at the row's bottom edge.
        painter.fillRect(0, y, indicator_width, arrangement_.height_of(Band::detail) - 1, colours::highlight);
    }
}

void GridView::resizeEvent(QResizeEvent* /*event*/) {
    if (title_bar_)
        title_bar_->setGeometry(viewport()->x(), viewport()->y() - title_bar_height, viewport()->width(),
                                title_bar_height);
    update_scroll_ranges();
    view_changed();
}

void GridView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    // The header and the totals keep their height while the rows scroll under them, so everything
    // is painted anew.
    viewport()->update();
    view_changed();
}

}  // namespace perivane
