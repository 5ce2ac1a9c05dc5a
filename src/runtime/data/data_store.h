#pragma once

#include <map>
#include <memory>
#include <vector>

#include "runtime/data/definition.h"
#include "runtime/data/row_buffer.h"
#include "runtime/database/transaction.h"

namespace perivane {

/// Names a column, by its name in any case or by its number from 1. For arguments only: it does not own the name.
class ColumnRef {
public:
    // NOLINTBEGIN(google-explicit-constructor)
    ColumnRef(const char* name) : name_(QLatin1StringView(name)) {}
    ColumnRef(const QString& name) : name_(name) {}
    ColumnRef(int number) : number_(number) {}
    // NOLINTEND(google-explicit-constructor)

    /// From 0; -1 when `definition` has no such column.
    int index_in(const Definition& definition) const;
    /// Like `index_in`, but throws a `ScriptError` when there is none.
    int required_in(const Definition& definition) const;

private:
    QAnyStringView name_;
    int number_ = 0;
};

/// One row, as a filter, a search or a rule of visibility sees it.
class Row {
public:
    Row(const Definition& definition, const CellTable& cells, RowId id)
        : definition_(definition), cells_(cells), id_(id) {}

    Value operator[](ColumnRef column) const { return cells_.value(id_, column.required_in(definition_)); }

private:
    const Definition& definition_;
    const CellTable& cells_;
    RowId id_;
};

/// An entry of a column's list.
struct ListEntry {
    QString display;
    Value value;
};

/// What `DataStore::modify` made of its commands. It must be looked at: when one command fails, none is applied.
class [[nodiscard]] PropertyChange {
public:
    PropertyChange() = default;
    static PropertyChange refused(QString reason) { return PropertyChange(std::move(reason)); }

    explicit operator bool() const { return reason_.isEmpty(); }
    /// Why nothing was applied; empty after success.
    const QString& error() const { return reason_; }

private:
    explicit PropertyChange(QString reason) : reason_(std::move(reason)) {}

    QString reason_;
};

/// The rows of one definition, and all that can be done with them without a window. It shows no boxes.
///
/// Rows count from 1, in the order and under the filter in force; 0 is no row. Reading a row that is not there gives
/// null, and writing to one does nothing.
class DataStore {
public:
    DataStore();
    explicit DataStore(const QString& data_object);
    virtual ~DataStore();
    Q_DISABLE_COPY_MOVE(DataStore)

    /// Starts afresh, without rows, from the definition that is registered under that name.
    void set_data_object(const QString& name);
    const QString& data_object() const { return data_object_; }
    void set_definition(Definition definition);
    /// As `modify` has left it.
    const Definition& definition() const { return definition_; }
    void set_print_settings(const PrintSettings& settings);
    void set_transaction(Transaction& transaction) { transaction_ = &transaction; }

    // Reading

    /// Replaces all rows and changes with what the database holds. Without arguments it uses those of the last time;
    /// arguments that the statement does not take are ignored. The number of rows, or -1 and no rows after a failure.
    int retrieve(const Values& arguments = {});
    /// Makes `select` the statement, and retrieves with `values` for its "?" parameters.
    int retrieve_by(const QString& select, const Values& values = {});
    /// How the last retrieval ended.
    const SqlResult& retrieval() const { return retrieval_; }

    int row_count() const;
    bool has_row(int row) const { return row >= 1 && row <= row_count(); }
    /// Throws a `ScriptError` when there is no such column.
    Value item(int row, ColumnRef column) const;
    /// For reading many texts without making a `Value` of each; columns count from 1. Valid until the next change.
    std::string_view utf8(int row, int column) const;
    /// The value that the database holds, as far as this store knows.
    Value original_item(int row, ColumnRef column) const;
    /// The first row from `start` on that passes the test.
    int find_row(const RowTest& test, int start = 1) const;
    /// Over the rows that show: exact, and null when there are none.
    Value sum(ColumnRef column) const;

    /// The value of a column or a computed field of the layout.
    Value object_value(int row, const LayoutObject& object) const;
    /// The one text that a list, a form, a page and a spreadsheet show for an object.
    QString display_text(int row, const LayoutObject& object) const;
    bool is_visible(int row, const LayoutObject& object) const;

    // Changing

    /// Inserts a row with the initial values before `row`, or at the end for 0, and returns its number.
    int insert_row(int row = 0);
    /// The row leaves the list at once, and the database with the next save.
    bool delete_row(int row);
    /// False, and nothing changes, when there is no such row or column.
    bool set_item(int row, ColumnRef column, const Value& value);
    /// Drops all rows and changes. The database is not touched.
    void reset();

    /// Whether the row is not in the database yet.
    bool is_new_row(int row) const;
    /// New rows count only once they differ from their initial values.
    int modified_count() const;
    int deleted_count() const;
    bool has_changes() const { return modified_count() > 0 || deleted_count() > 0; }

    /// Writes the changes into the open transaction, for a save that has more to write. They stay pending until that
    /// transaction has been committed, so after any failure a second try writes all of them again.
    SqlResult update_database();
    /// Writes the changes and commits, or rolls back.
    SqlResult save();

    // Arranging

    /// Sets the order for `sort` and every retrieval, such as "xm A, je D". False when it names no column.
    bool set_sort(const QString& criteria);
    void sort();
    /// Shows only the rows that pass, now and after every retrieval. An empty test shows all.
    void set_filter(RowTest test);

    /// Lets `secondary` show these very rows, changes included, under its own layout. False when the columns differ.
    bool share_data(DataStore& secondary);

    /// The store behind a column's drop-down, retrieved when this store was; null for a column without one.
    DataStore* child(const QString& column) const;
    /// What the code table or the drop-down of a column offers.
    std::vector<ListEntry> list_entries(const LayoutObject& object) const;

    // Properties

    /// A property as text, such as "DataWindow.Table.Select" or "kh_t.Text": "!" for one that does not exist, "?" for
    /// one without a value.
    QString describe(const QString& property) const;
    /// A property that holds a whole number, such as "kh_t.x". One that does not exist, or holds no number, is a fault
    /// of the program: a `ScriptError`, and never a silent 0.
    int describe_number(const QString& property) const;
    /// Applies assignments and "create" or "destroy" commands, separated by blanks: all of them, or none and then it
    /// tells why. In a quoted value a tilde escapes the next character.
    PropertyChange modify(const QString& commands);
    /// Like `modify`, for commands that the program wrote itself, so that a misspelt property cannot pass unseen: one
    /// that fails throws a `ScriptError`, which ends the running handler with a box and fails a test.
    void apply(const QString& commands);

protected:
    /// What a view has to follow.
    struct Change {
        enum Kind { layout, refilled, rearranged, inserted, deleted, cell };

        Kind kind;
        int row = 0;
    };

    virtual void follow(const Change& /*change*/) {}
    virtual void retrieval_ended() {}
    /// Now and then while a retrieval reads a long list. One that shows its rows in the order read and all of them, or,
    /// when it is sorted, those of its `lowest_sort_key`, shows the rows read so far, which are the first of the list,
    /// and a view may paint them; one that is filtered or sorted otherwise shows none yet. Nothing else is final.
    virtual void rows_arriving() {}
    virtual void statement_failed(const SqlResult& /*failure*/) {}
    /// Before a save, a view takes in what is still being typed. False stops the save.
    virtual bool take_typing() { return true; }

    RowId id_of(int row) const;
    int row_with_id(RowId id) const;

private:
    struct SharedRows;

    void hold(std::shared_ptr<SharedRows> rows);
    void announce(const Change& change);
    SqlResult read_rows();
    void apply_filter();

    QString data_object_;
    Definition definition_;
    Transaction* transaction_ = nullptr;
    Values arguments_;
    SqlResult retrieval_;
    std::shared_ptr<SharedRows> rows_;

    /// The store behind a column's drop-down, and whether it has to be retrieved again.
    struct Child {
        std::unique_ptr<DataStore> store;
        bool stale = true;
    };
    mutable std::map<QString, Child> children_;  // by column; made and retrieved when first needed
};

}  // namespace perivane
