/*
 * Paints each line of a drop-down list as a detail band of the store behind it, or leaves it to Qt
 * when that store has no more than one detail object.
 */
#include "runtime/grid/row_delegate.h"

#include <algorithm>

#include "runtime/grid/band_painter.h"

namespace perivane {

void RowDelegate::show_rows_of(const DataStore* rows) {
    const bool has_several_columns =
        rows && std::ranges::count(rows->definition().layout.objects, Band::detail, &LayoutObject::band) > 1;
    // Null makes paint() fall back to plain text.
    rows_ = has_several_columns ? rows : nullptr;
    arrangement_ = rows_ ? Arrangement(rows_->definition()) : Arrangement();
}

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!rows_) return QStyledItemDelegate::paint(painter, option, index);

    const bool chosen = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->fillRect(option.rect, chosen ? colours::highlight : colours::window);
    // The model counts its rows from 0, the store from 1.
    paint_band(*painter, *rows_, arrangement_, Band::detail, index.row() + 1, option.rect.y(),
               chosen ? BandLook{.text = colours::highlight_text, .rule = colours::highlight} : BandLook());
    painter->restore();
}

}  // namespace perivane
