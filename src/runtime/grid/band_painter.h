#pragma once

#include <QPainter>

#include "runtime/data/data_store.h"
#include "runtime/drawing/colours.h"
#include "runtime/grid/arrangement.h"

namespace perivane {

/// The colours that a band is painted in.
struct BandLook {
    QColor back;  ///< invalid leaves what is there
    QColor text = colours::text;
    QColor rule = colours::grid_line;
};

/// Paints one band of a store with its top at `y`: the same on the screen and on paper. `row` is for the detail band.
void paint_band(QPainter& painter, const DataStore& store, const Arrangement& arrangement, Band band, int row, int y,
                const BandLook& look);

/// Paints a line of text into a field or cell: with `cell_padding` on either side where it fits, with less where it
/// does not, and shortened with an ellipsis where even that is too little.
void paint_cell_text(QPainter& painter, const QRect& rect, Qt::Alignment alignment, QString text);

/// Whether the operator can type into `object` in that row.
bool takes_input(const DataStore& store, int row, const LayoutObject& object);

/// The arrow of a field that offers a list, at the right end of `field`.
void paint_list_arrow(QPainter& painter, const QRect& field);
inline constexpr int list_arrow_width = 16;
/// Between the edge of a field and its text.
inline constexpr int cell_padding = 4;

}  // namespace perivane
