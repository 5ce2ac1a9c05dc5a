#pragma once

#include <QByteArray>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/data/definition.h"

namespace perivane {

class Statement;

/// A row's number in a `CellTable`. It stays with the row however the list is sorted or filtered.
using RowId = std::int32_t;

/// The values of many rows, packed: eight bytes a cell, the texts together in one block, and nothing at all for a
/// column that was never given a value. Rows are only added. Columns count from 0.
class CellTable {
public:
    explicit CellTable(const std::vector<Column>& columns);

    int column_count() const { return static_cast<int>(columns_.size()); }

    /// Adds a row of nulls.
    RowId add_row() { return row_count_++; }
    /// Adds the row at which `statement` stands.
    RowId add_row(const Statement& statement);
    void clear();

    Value value(RowId row, int column) const;
    Values values(RowId row) const;
    /// Empty for a null and for a column that holds no texts. Valid until the next change.
    std::string_view utf8(RowId row, int column) const;
    /// Converts `value` to the column's type.
    void set_value(RowId row, int column, const Value& value);

    /// For each of `rows` a number that orders it by `column`: nulls first, numbers and dates by size, texts by pinyin.
    std::vector<std::int64_t> sort_keys(std::span<const RowId> rows, int column) const;
    /// Exact, and null when there are no rows.
    Value sum(std::span<const RowId> rows, int column) const;

private:
    /// A whole number, hundredths, seconds, the bits of a double, or where a text lies in `texts_`.
    using Cell = std::int64_t;

    /// The cells of one column, packed by the column's kind.
    struct PackedColumn {
        DataType::Kind kind;
        std::vector<Cell> cells;  // the rows beyond its end are null
    };

    Cell cell(RowId row, int column) const;
    void set_cell(RowId row, int column, Cell cell);
    Cell pack(const Value& value, DataType::Kind kind);
    Cell pack_text(std::string_view text);
    std::string_view text_of(Cell cell) const;
    void rank_texts(std::vector<Cell>& cells) const;

    std::vector<PackedColumn> columns_;
    QByteArray texts_;  // UTF-8; unlike a std::string, a large one grows without being copied
    RowId row_count_ = 0;
};

}  // namespace perivane
