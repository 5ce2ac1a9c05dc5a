#pragma once

#include <functional>
#include <map>
#include <vector>

#include "runtime/data/cell_table.h"

namespace perivane {

/// One column of a sort order.
struct SortKey {
    int column = 0;
    bool descending = false;
};

/// The rows of a data store: their order, which of them show, and what has changed since they were stored.
/// It knows no database and no view. Places in the list count from 0.
class RowBuffer {
public:
    explicit RowBuffer(const std::vector<Column>& columns) : cells_(columns), initial_(columns.size()) {}

    const CellTable& cells() const { return cells_; }
    /// The rows that pass the filter, in their order.
    const std::vector<RowId>& shown() const { return shown_; }

    /// Drops all rows, and with them all changes.
    void clear();
    /// Appends a row that is in the database. One that `shows` refuses shows from the next `sort` or `filter` on.
    void append_stored(const Statement& statement, const std::function<bool(RowId)>& shows = {});
    /// Inserts a row that is not. It counts as changed only while it differs from `initial`.
    void insert_new(int place, const Values& initial);
    void remove(int place);
    void set_value(RowId row, int column, const Value& value);

    /// Stable.
    void sort(const std::vector<SortKey>& keys);
    /// An empty test shows all rows.
    void filter(const std::function<bool(RowId)>& test);

    bool is_new(RowId row) const { return row < std::ssize(new_rows_) && new_rows_[row]; }
    /// What the database holds; for a new row, what it started with.
    Value original(RowId row, int column) const;
    /// The changed rows, shown or not: first those that are in the database, then the new ones.
    std::vector<RowId> changed() const;
    /// The removed rows that are still in the database.
    const std::vector<RowId>& deleted() const { return deleted_; }
    /// The database now holds exactly these rows.
    void mark_stored();

private:
    CellTable cells_;
    std::vector<RowId> order_;  // all rows but the removed ones
    std::vector<RowId> shown_;
    std::vector<RowId> deleted_;
    std::vector<bool> new_rows_;         // by row; the rows beyond its end are stored
    std::map<RowId, Values> originals_;  // of the stored rows that have been written to
    Values initial_;
};

}  // namespace perivane
