#pragma once

#include <QPageLayout>
#include <QPainter>
#include <vector>

#include "runtime/grid/grid_view.h"

namespace perivane {

inline constexpr int largest_zoom = 1000;
/// The factor that a zoom in per cent stands for. One that is not set, being 0, is 100.
double zoom_factor(int per_cent);

/// The rows of a store laid out on the default printer's paper under the store's print settings: the one layout of the
/// preview and the printout. Making it costs the same for any number of rows.
///
/// Every page has the page heading and the headings, no row is split, and the totals follow the last row. Columns that
/// do not fit across go on the next page, before the following rows. Pages count from 1; places are in pixels at 96 dpi
/// from the corner of the paper. It points into the store, so make it anew whenever that changes.
class Pagination {
public:
    explicit Pagination(const DataStore& store);

    /// Its size and orientation; the margins are none, since the pages bring their own.
    const QPageLayout& paper() const { return paper_; }
    QSizeF paper_size() const;
    /// 0 when the margins and the zoom leave no room for a row; the operator is told `no_room`.
    int page_count() const { return pages_down_ * static_cast<int>(strips_.size()); }
    static constexpr auto no_room = "边距或打印比例太大，纸上排不下内容";

    void paint_page(QPainter& painter, int page) const;
    GridClick hit_test(int page, QPointF point) const;

private:
    /// What one page holds.
    struct Page {
        const Arrangement& columns;
        int first_row;
        int rows;
        bool has_totals;

        int top_of_line(int line) const;
    };

    Page page_at(int page) const;
    void paint_heading(QPainter& painter) const;

    const DataStore* store_;
    QPageLayout paper_;
    QTransform to_room_;               // from the corner inside the margins
    QTransform to_paper_;              // from the corner of the list, under the page heading
    QRect heading_;                    // where the page heading stands, cut off at the right margin
    std::vector<Arrangement> strips_;  // the columns that share a page, from left to right
    int rows_a_page_ = 0;
    int pages_down_ = 0;
};

}  // namespace perivane
