/*
 * Tracks rows by id: order_ holds those not removed, and shown_ is the part of them that passes
 * the filter, in the same order. Inserting and removing go by place in shown_, writing by row id.
 * The first write to a stored row saves its old values, from which original and changed work until
 * mark_stored drops them.
 */
#include "runtime/data/row_buffer.h"

#include <algorithm>
#include <ranges>

namespace perivane {

void RowBuffer::clear() {
    cells_.clear();
    order_ = std::vector<RowId>();
    shown_ = std::vector<RowId>();
    deleted_.clear();
    new_rows_.clear();
    originals_.clear();
}

void RowBuffer::append_stored(const Statement& statement, const std::function<bool(RowId)>& shows) {
    const RowId row = cells_.add_row(statement);
    order_.push_back(row);
    if (!shows || shows(row)) shown_.push_back(row);
}

// `place` runs from 0 to the number of shown rows, and `initial` needs a value for each column.
void RowBuffer::insert_new(int place, const Values& initial) {
    const RowId row = cells_.add_row();
    for (int column = 0; column < cells_.column_count(); ++column) {
        if (initial[column].is_null()) continue;
        cells_.set_value(row, column, initial[column]);
        initial_[column] = cells_.value(row, column);
    }
    new_rows_.resize(row + 1);
    new_rows_[row] = true;

    // Goes before the row now shown at `place`, so this must precede the insertion into shown_.
    // With order 0, 1, 2 and row 1 hidden, new row 3 at place 1 gives 0, 1, 3, 2.
    order_.insert(place < std::ssize(shown_) ? std::ranges::find(order_, shown_[place]) : order_.end(), row);
    shown_.insert(shown_.begin() + place, row);
}

void RowBuffer::remove(int place) {
    const RowId row = shown_[place];
    shown_.erase(shown_.begin() + place);
    std::erase(order_, row);
    // The database has no copy of a new row, so there is nothing to delete there later.
    if (is_new(row)) {
        new_rows_[row] = false;
    } else {
        deleted_.push_back(row);
    }
}

void RowBuffer::set_value(RowId row, int column, const Value& value) {
    if (!is_new(row) && !originals_.contains(row)) originals_.emplace(row, cells_.values(row));
    cells_.set_value(row, column, value);
}

void RowBuffer::sort(const std::vector<SortKey>& keys) {
    // Stable sorts by one key at a time, the least important first.
    std::vector<std::pair<std::int64_t, RowId>> keyed(order_.size());
    for (const SortKey& key : keys | std::views::reverse) {
        const std::vector<std::int64_t> values = cells_.sort_keys(order_, key.column);
        // The complement reverses the order without overflow, even for the smallest integer: 5 and
        // 7 become -6 and -8, so 7 comes first.
        for (std::size_t i = 0; i < order_.size(); ++i) keyed[i] = {key.descending ? ~values[i] : values[i], order_[i]};
        std::ranges::stable_sort(keyed, {}, &std::pair<std::int64_t, RowId>::first);
        std::ranges::copy(keyed | std::views::values, order_.begin());
    }

    // Remembers by id which rows show, because filter empties shown_ before it runs the test.
    std::vector<bool> shows(order_.empty() ? 0 : std::ranges::max(order_) + 1);
    for (const RowId row : shown_) shows[row] = true;
    filter([&](RowId row) -> bool { return shows[row]; });
}

void RowBuffer::filter(const std::function<bool(RowId)>& test) {
    shown_.clear();
    std::ranges::copy_if(order_, std::back_inserter(shown_), [&](RowId row) { return !test || test(row); });
}

Value RowBuffer::original(RowId row, int column) const {
    if (is_new(row)) return initial_[column];
    const auto found = originals_.find(row);
    return found == originals_.end() ? cells_.value(row, column) : found->second[column];
}

std::vector<RowId> RowBuffer::changed() const {
    std::vector<RowId> rows;
    for (const auto& [row, original] : originals_) {
        // A row set back to its old values does not count.
        if (cells_.values(row) != original && std::ranges::find(deleted_, row) == deleted_.end()) rows.push_back(row);
    }
    for (RowId row = 0; row < std::ssize(new_rows_); ++row) {
        if (new_rows_[row] && cells_.values(row) != initial_) rows.push_back(row);
    }
    return rows;
}

void RowBuffer::mark_stored() {
    for (const RowId row : changed()) {
        // A new row still equal to its initial values is not in changed, so it stays new.
        if (is_new(row)) new_rows_[row] = false;
    }
    originals_.clear();
    deleted_.clear();
}

}  // namespace perivane
