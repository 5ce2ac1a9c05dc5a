/*
 * Packs table cells into 64-bit integers, column by column, and unpacks them by the column's kind.
 * Values come in from a statement or a `Value`, are packed, and pass through `set_cell`; reads go
 * through `cell`, which supplies null for rows a column does not reach. A text cell holds only a
 * position in the shared block `texts_`, so it means nothing without that block. Sorting works on
 * integer keys derived from the cells, with texts replaced by their rank.
 */
#include "runtime/data/cell_table.h"

#include <QCollator>
#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <unordered_map>

#include "runtime/database/statement.h"

namespace perivane {
namespace {

// The smallest integer doubles as the null mark, which also puts nulls first when cells are
// compared as sort keys.
constexpr std::int64_t null_cell = std::numeric_limits<std::int64_t>::min();
// A text cell keeps its length in the low 24 bits and its offset in `texts_` above them.
constexpr int length_bits = 24;
constexpr std::size_t longest_text = (1U << length_bits) - 1;

std::int64_t pack_moment(std::optional<DateTime> moment) {
    return moment ? moment->seconds() : null_cell;
}

/// Adding 0 turns the negative zero, whose bits are those of `null_cell`, into the positive one.
std::int64_t pack_number(double number) {
    return std::bit_cast<std::int64_t>(number + 0.0);
}

bool is_digits(std::string_view text) {
    return std::ranges::all_of(text, [](char byte) { return byte >= '0' && byte <= '9'; });
}

/// The places of `keys` in ascending order.
template <class Key>
std::vector<int> ascending_order(const std::vector<Key>& keys) {
    // The keys stay where they are and only their indices are sorted: keys 30, 10, 20 give 1, 2,
    // 0.
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int left, int right) { return keys[left] < keys[right]; });
    return order;
}

std::vector<int> pinyin_order(const std::vector<std::string_view>& texts) {
    // Card and phone numbers sort as their bytes do, which is much quicker than collating them.
    if (std::ranges::all_of(texts, is_digits)) return ascending_order(texts);

    static const QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    // A sort key is computed once for each text, so the sort compares ready keys instead of
    // collating at every comparison.
    for (const std::string_view text : texts) keys.push_back(collator.sortKey(QString::fromUtf8(text)));
    return ascending_order(keys);
}

}  // namespace

CellTable::CellTable(const std::vector<Column>& columns) {
    for (const Column& column : columns) columns_.push_back({column.type.kind, {}});
}

RowId CellTable::add_row(const Statement& statement) {
    const RowId row = add_row();
    for (int column = 0; column < column_count(); ++column) {
        // A null needs no write, because a row beyond the end of a column's cells already reads as
        // null.
        if (statement.is_null(column)) continue;
        const auto read = [&]() -> Cell {
            switch (columns_[column].kind) {
                case DataType::text: return pack_text(statement.utf8(column));
                case DataType::integer: return statement.integer(column);
                // Amounts are kept as whole hundredths, so 12.5 is stored as 1250.
                case DataType::decimal: return Decimal::from_double(statement.number(column)).hundredths();
                case DataType::number: return pack_number(statement.number(column));
                default: return pack_moment(DateTime::from_stored(statement.utf8(column)));
            }
        };
        set_cell(row, column, read());
    }
    return row;
}

void CellTable::clear() {
    // Assigning a new vector lets go of the old storage, which `clear` on the vector would keep.
    // Row numbers start from 0 again, so a `RowId` from before no longer names its row.
    for (PackedColumn& column : columns_) column.cells = std::vector<Cell>();
    texts_.clear();
    row_count_ = 0;
}

Value CellTable::value(RowId row, int column) const {
    const Cell packed = cell(row, column);
    if (packed == null_cell) return {};
    switch (columns_[column].kind) {
        case DataType::text: return QString::fromUtf8(text_of(packed));
        case DataType::integer: return packed;
        case DataType::decimal: return Decimal::from_hundredths(packed);
        case DataType::number: return std::bit_cast<double>(packed);
        default: return DateTime::from_seconds(packed);
    }
}

Values CellTable::values(RowId row) const {
    Values all;
    for (int column = 0; column < column_count(); ++column) all.push_back(value(row, column));
    return all;
}

std::string_view CellTable::utf8(RowId row, int column) const {
    const Cell packed = cell(row, column);
    return packed == null_cell || columns_[column].kind != DataType::text ? std::string_view() : text_of(packed);
}

void CellTable::set_value(RowId row, int column, const Value& value) {
    set_cell(row, column, pack(value, columns_[column].kind));
}

std::vector<std::int64_t> CellTable::sort_keys(std::span<const RowId> rows, int column) const {
    std::vector<Cell> keys;
    keys.reserve(rows.size());
    for (const RowId row : rows) keys.push_back(cell(row, column));

    // Offsets follow the order in which texts were added, not the alphabet, so text cells must
    // become ranks before they can serve as keys.
    if (columns_[column].kind == DataType::text) rank_texts(keys);
    // Positive doubles already order by their bits, but as integers -1.0 comes before -2.0.
    // Flipping all bits except the sign reverses the negatives and keeps them below zero; nulls
    // are left out so that they stay the smallest.
    if (columns_[column].kind == DataType::number) {
        // The bits of negative doubles run backwards.
        for (Cell& key : keys) key = key < 0 && key != null_cell ? key ^ std::numeric_limits<Cell>::max() : key;
    }
    return keys;
}

// Adds the packed integers, so amounts do not pass through a double: 0.10 and 0.20 are 10 + 20 =
// 30 hundredths. Nulls are skipped, and rows that are all null sum to 0. Other kinds of column
// give null.
Value CellTable::sum(std::span<const RowId> rows, int column) const {
    const DataType::Kind kind = columns_[column].kind;
    if (rows.empty() || (kind != DataType::integer && kind != DataType::decimal)) return {};
    Cell total = 0;
    for (const RowId row : rows) {
        if (const Cell packed = cell(row, column); packed != null_cell) total += packed;
    }
    return kind == DataType::integer ? Value(total) : Value(Decimal::from_hundredths(total));
}

CellTable::Cell CellTable::cell(RowId row, int column) const {
    const std::vector<Cell>& cells = columns_[column].cells;
    return row < std::ssize(cells) ? cells[row] : null_cell;
}

void CellTable::set_cell(RowId row, int column, Cell cell) {
    std::vector<Cell>& cells = columns_[column].cells;
    if (row < std::ssize(cells)) {
        cells[row] = cell;
    } else if (cell != null_cell) {
        // The gap is filled with nulls so that the new cell lands at its own index: for row 5 in a
        // column of 2 cells, rows 2 to 4 become null and the push fills index 5. A null beyond the
        // end stores nothing.
        if (row > std::ssize(cells)) cells.resize(row, null_cell);
        cells.push_back(cell);
    }
}

CellTable::Cell CellTable::pack(const Value& value, DataType::Kind kind) {
    if (value.is_null()) return null_cell;
    switch (kind) {
        case DataType::text: {
            const QByteArray text = value.text().toUtf8();
            return pack_text({text.constData(), static_cast<std::size_t>(text.size())});
        }
        case DataType::integer: return value.integer();
        case DataType::decimal: return value.decimal().hundredths();
        case DataType::number: return pack_number(value.number());
        // A value that is no moment, or a text that does not parse as one, becomes null.
        default: return pack_moment(value.date_time());
    }
}

CellTable::Cell CellTable::pack_text(std::string_view text) {
    // The cut keeps the length within its 24 bits; a longer one would spill into the offset.
    text = text.substr(0, longest_text);
    // The offset is the size of the block before the append, so this must come first. Five bytes
    // added at offset 100 give 100 * 2^24 + 5 = 1677721605. A replaced text stays in the block
    // until `clear`.
    const auto packed = static_cast<Cell>(texts_.size() << length_bits | text.size());
    texts_.append(QByteArrayView(text));
    return packed;
}

std::string_view CellTable::text_of(Cell cell) const {
    return {texts_.constData() + (cell >> length_bits), cell & longest_text};
}

/// Replaces each text by its rank. Only the distinct texts are collated.
void CellTable::rank_texts(std::vector<Cell>& cells) const {
    std::vector<std::string_view> distinct;
    // The views used as keys point into `texts_`, which must not change while the map is in use.
    std::unordered_map<std::string_view, Cell> places(cells.size());
    for (Cell& cell : cells) {
        if (cell == null_cell) continue;
        // The first pass turns each cell into the index of its text among the distinct ones, so
        // equal texts end with equal ranks.
        const auto [entry, is_new] = places.try_emplace(text_of(cell), std::ssize(distinct));
        if (is_new) distinct.push_back(entry->first);
        cell = entry->second;
    }

    std::vector<Cell> ranks(distinct.size());
    // `pinyin_order` lists places by rank, and this inverts it. For "b", "a", "b" the places are
    // 0, 1, 0 and the order is 1, 0, so the ranks by place are 1, 0 and the cells become 1, 0, 1.
    for (Cell rank = 0; const int place : pinyin_order(distinct)) ranks[place] = rank++;
    for (Cell& cell : cells) cell = cell == null_cell ? null_cell : ranks[cell];
}

}  // namespace perivane
