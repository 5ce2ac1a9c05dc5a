#include "runtime/data/row_writer.h"

namespace perivane {
namespace {

/// Whether the database holds a row that has all of these values.
struct RowQuestion {
    QString sql;
    Values values;
};

/// Two questions about a written row, for a COMMIT that could not be confirmed. Each asks whether a row is there;
/// `present_if_written` says what the first answer has to be when the row is stored, and the second the other way.
struct WrittenRow {
    RowQuestion written;
    bool present_if_written;
    RowQuestion before;
    bool present_if_before;
};

Values operator+(Values left, const Values& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

/// A condition on the cells `names` of a row, which `values` holds in their order; null matches null.
RowQuestion question(const QString& table, const QStringList& names, Values values) {
    return {"SELECT count(*) FROM " + table + " WHERE " + names.join(" IS ? AND ") + " IS ?", std::move(values)};
}

/// Writes one row's change as one statement. An update or a deletion finds its row by the key that it was read with.
class RowWriter {
public:
    RowWriter(Transaction& transaction, const Definition& definition, const RowBuffer& rows)
        : transaction_(transaction), definition_(definition), rows_(rows) {}

    SqlResult remove(RowId row) {
        const RowQuestion by_key = question(definition_.table, definition_.keys, original_keys(row));
        written_.push_back({by_key, false, by_key, true});
        return execute_on(row, "DELETE FROM " + definition_.table, {});
    }

    SqlResult update(RowId row) {
        const auto [names, values] =
            writable_cells(row, [&](int column, const Value& value) { return value != rows_.original(row, column); });
        if (names.isEmpty()) return {};

        Values before;
        for (const QString& name : names) before.push_back(rows_.original(row, definition_.column_index(name)));
        written_.push_back({question(definition_.table, definition_.keys + names, current_keys(row) + values), true,
                            question(definition_.table, definition_.keys + names, original_keys(row) + before), true});

        QString statement = "UPDATE " + definition_.table + " SET " + names.join(" = ?, ") + " = ?";
        Values unchanged;
        // The guarded columns must be as they were read, whichever of them is written.
        if (std::ranges::any_of(names, [&](const QString& name) { return is_guarded(name); })) {
            for (const QString& name : definition_.guarded) {
                unchanged.push_back(rows_.original(row, definition_.column_index(name)));
            }
        }
        return execute_on(row, statement, values, unchanged.empty() ? QStringList() : definition_.guarded, unchanged);
    }

    SqlResult insert(RowId row) {
        const auto [names, values] =
            writable_cells(row, [](int /*column*/, const Value& value) { return !value.is_null(); });
        const QString marks = QStringList(names.size(), "?").join(", ");
        return transaction_.execute(
            QString("INSERT INTO %1 (%2) VALUES (%3)").arg(definition_.table, names.join(", "), marks), values);
    }

    /// After the insertion of `row`, whose key is `keys`, as the database has it.
    void inserted(RowId row, const Values& keys) {
        const auto [names, values] =
            writable_cells(row, [](int /*column*/, const Value& value) { return !value.is_null(); });
        written_.push_back({question(definition_.table, definition_.keys + names, keys + values), true,
                            question(definition_.table, definition_.keys, keys), false});
    }

    /// Reads back every row written: whether the database holds them as written, and whether as before.
    void confirm_after_doubt() {
        transaction_.confirm_by([written = std::move(written_)](Transaction& transaction) {
            Readback found{true, true};
            for (const WrittenRow& row : written) {
                const auto present = [&](const RowQuestion& asked) -> std::optional<bool> {
                    const SelectedRow count = transaction.select_row(asked.sql, asked.values);
                    if (!count) return std::nullopt;
                    return count[0].integer() > 0;
                };
                const std::optional<bool> as_written = present(row.written);
                const std::optional<bool> as_before = present(row.before);
                if (!as_written || !as_before) return Readback{};
                found.as_written = found.as_written && *as_written == row.present_if_written;
                found.as_before = found.as_before && *as_before == row.present_if_before;
            }
            return found;
        });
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

    bool is_guarded(const QString& name) const { return definition_.guarded.contains(name, Qt::CaseInsensitive); }

    Values original_keys(RowId row) const {
        Values keys;
        for (const QString& key : definition_.keys) keys.push_back(rows_.original(row, definition_.column_index(key)));
        return keys;
    }

    Values current_keys(RowId row) const {
        Values keys;
        for (const QString& key : definition_.keys)
            keys.push_back(rows_.cells().value(row, definition_.column_index(key)));
        return keys;
    }

    /// Finds the row by the key that it was read with, and by the columns `unchanged`, which must hold `as_read`.
    SqlResult execute_on(RowId row, const QString& statement, const Values& values, const QStringList& unchanged = {},
                         const Values& as_read = {}) {
        QString where = " WHERE " + definition_.keys.join(" = ? AND ") + " = ?";
        for (const QString& name : unchanged) where += " AND " + name + " IS ?";
        return transaction_.execute(statement + where, values + original_keys(row) + as_read);
    }

    Transaction& transaction_;
    const Definition& definition_;
    const RowBuffer& rows_;
    std::vector<WrittenRow> written_;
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
        if (!rows.is_new(row)) continue;
        if (rows.cells().value(row, key).is_null()) assigned[row] = transaction.last_insert_id();
        Values keys;
        for (const QString& name : definition.keys) {
            const int column = definition.column_index(name);
            keys.push_back(column == key && assigned.contains(row) ? Value(assigned[row])
                                                                   : rows.cells().value(row, column));
        }
        writer.inserted(row, keys);
    }
    writer.confirm_after_doubt();
    return {};
}

}  // namespace perivane
