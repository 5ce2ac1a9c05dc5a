#pragma once

#include <QStyledItemDelegate>

#include "runtime/data/data_store.h"
#include "runtime/grid/arrangement.h"

namespace perivane {

/// Paints the lines of an open drop-down list. Where its definition shows several columns, they stand side by side.
class RowDelegate : public QStyledItemDelegate {
public:
    /// `rows` is the store behind the list, or null for a code table. It has to last while the list is open.
    void show_rows_of(const DataStore* rows);
    /// In pixels; 0 for a list of plain texts.
    int row_width() const { return arrangement_.width(); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const DataStore* rows_ = nullptr;
    Arrangement arrangement_;
};

}  // namespace perivane
