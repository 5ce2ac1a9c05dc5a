#include "runtime/data/row_writer.h"

namespace perivane {
namespace {

/// Writes one row's change as one statement. An update or a deletion finds its row by the key that it was read with.
class RowWriter {
public:
    RowWriter(Transaction& transaction, const Definition& definition, const RowBuffer& rows)
        : transaction_(transaction), definition_(definition), rows_(rows) {}

    SqlResult remove(RowId row) { return execute_on(row, "DELETE FROM " + definition_.table, {}); }

    SqlResult update(RowId row) {
        const auto [names, values] =
            writable_cells(row, [&](int column, const Value& value) { return value != rows_.original(row, column); });
        if (names.isEmpty()) return {};
        return execute_on(row, "UPDATE " + definition_.table + " SET " + names.join(" = ?, ") + " = ?", values);
    }

    SqlResult insert(RowId row) {
        const auto [names, values] =
            writable_cells(row, [](int /*column*/, const Value& value) { return !value.is_null(); });
        const QString marks = QStringList(names.size(), "?").join(", ");
        return transaction_.execute(
            QString("INSERT INTO %1 (%2) VALUES (%3)").arg(definition_.table, names.join(", "), marks), values);
    }

private:
    template <class Test>
    std::pair<QStringList, Values> writable_cells(RowId row, Test wanted) const {
        std::pair<QStringList, Values> cells;
        for (int column = 0; column < rows_.cells().column_count(); ++column) {
            const QString& name = definition_.columns[column].name;
            Value value = rows_.cells().value(row, column);
            if (definition_.unwritten.contains(name, Qt::CaseInsensitive) || !wanted(column, value)) continue;
            cells.first << name;
            cells.second.push_back(std::move(value));
        }
        return cells;
    }

    SqlResult execute_on(RowId row, const QString& statement, Values values) {
        for (const QString& key : definition_.keys)
            values.push_back(rows_.original(row, definition_.column_index(key)));
        return transaction_.execute(statement + " WHERE " + definition_.keys.join(" = ? AND ") + " = ?", values);
    }

    Transaction& transaction_;
    const Definition& definition_;
    const RowBuffer& rows_;
};

}  // namespace

SqlResult write_rows(Transaction& transaction, const Definition& definition, const RowBuffer& rows,
                     AssignedKeys& assigned) {
    RowWriter writer(transaction, definition, rows);
    for (const RowId row : rows.deleted()) {
        if (auto result = writer.remove(row); !result) return result;
    }

    const int key = definition.column_index(definition.keys.first());
    for (const RowId row : rows.changed()) {
        if (auto result = rows.is_new(row) ? writer.insert(row) : writer.update(row); !result) return result;
        if (rows.is_new(row) && rows.cells().value(row, key).is_null()) assigned[row] = transaction.last_insert_id();
    }
    return {};
}

}  // namespace perivane
