#pragma once

#include <QLabel>
#include <set>

#include "runtime/grid/arrangement.h"
#include "runtime/grid/store_view.h"

namespace perivane {

/// What lies under the pointer.
struct GridClick {
    int row = 0;     ///< 0 outside the data rows
    QString object;  ///< the name of the layout's object; empty where there is none
};

/// A data store on the screen, as a list or a form: it scrolls, paints and knows what lies where, at a cost that
/// depends only on the rows in view. It takes no input; `Grid` adds that.
class GridView : public StoreView {
public:
    /// 0 only while there are no rows.
    int current_row() const { return current_row_; }

    /// Highlights a row or takes the highlight off; row 0 is all rows.
    void select_row(int row, bool selected);
    bool is_selected(int row) const { return has_row(row) && selected_.contains(id_of(row)); }

    /// Marks the current row with a bar at its left end.
    void show_row_focus_indicator();
    /// Gives the grid a title bar; its maximize button lets it cover its window and shrink back.
    void set_title(const QString& title, bool with_maximize_button = false);
    QString title() const { return title_bar_ ? title_bar_->text() : QString(); }

    /// Where an object stands in the viewport; `row` is for the detail band. Empty when it is hidden or scrolled away.
    QRect object_rect(int row, const QString& object) const;
    GridClick hit_test(QPoint point) const;
    /// Scrolls as little as needed.
    void bring_into_view(int row, const QString& object = {});

protected:
    GridView();

    const Arrangement& arrangement() const { return arrangement_; }
    /// The number of rows that are wholly in view.
    int rows_a_page() const;
    void show_as_current(int row);
    /// While a retrieval reads on: shows the rows read so far from the top, the first one current as it will be, and
    /// the band of the totals without the figures, which are not known yet. The next change ends it.
    void show_rows_so_far();
    bool shows_rows_so_far() const { return rows_so_far_; }
    /// Something has scrolled or changed its size.
    virtual void view_changed() {}

    void follow(const Change& change) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int top_row() const;
    int summary_top() const;
    void update_scroll_ranges();
    void paint_row(QPainter& painter, int row, int y) const;

    Arrangement arrangement_;
    int current_row_ = 0;
    std::set<RowId> selected_;
    bool row_focus_indicator_ = false;
    bool rows_so_far_ = false;
    bool settling_room_ = false;  // for the scroll bars that come or go
    QLabel* title_bar_ = nullptr;
};

}  // namespace perivane
