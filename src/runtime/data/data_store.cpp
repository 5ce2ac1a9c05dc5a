/*
 * Fills the rows of one definition from a query, sorts, filters and edits them in memory, and
 * writes the changes back inside a transaction. The rows lie in a `SharedRows` that several stores
 * can hold at once; an edit alters its buffer first and then calls `announce`, which drops the
 * cached sums and tells every holder. Callers number rows from 1 in the list that shows, and
 * `id_of` turns such a number into the buffer's own id. Written changes stay pending in the buffer
 * until the transaction reports a commit.
 */
#include "runtime/data/data_store.h"

#include <algorithm>

#include "runtime/core/clock.h"
#include "runtime/core/registry.h"
#include "runtime/data/cell_text.h"
#include "runtime/data/properties.h"
#include "runtime/data/row_writer.h"

namespace perivane {
namespace {

constexpr auto hidden_password = "*****";
/// A retrieval that has read this many rows, in some hundredths of a second, has a long list: from then on it calls
/// `rows_arriving` after every `rows_between_looks`. A shorter list is painted once, when it is whole.
constexpr int rows_of_a_long_list = 16'384;
// 16,384 is a multiple of 1,024, so the first call can come at row 16,384 itself and the next at
// row 17,408.
constexpr int rows_between_looks = 1'024;

// "xm A, je D" gives two keys, the flag false for xm and true for je; a criterion without a second
// word counts as "A". An unknown column gives nothing at all, which differs from the empty list
// that an empty text gives.
std::optional<std::vector<SortKey>> parse_sort(const QString& criteria, const Definition& definition) {
    std::vector<SortKey> keys;
    for (const QString& criterion : criteria.split(',', Qt::SkipEmptyParts)) {
        const QStringList words = criterion.simplified().split(' ');
        const int column = definition.column_index(words.first());
        if (column < 0) return std::nullopt;
        keys.push_back({column, words.value(1).startsWith('D', Qt::CaseInsensitive)});
    }
    return keys;
}

/// Whether `statement` can give the rows of `definition`.
SqlResult check_select(const Statement& statement, const Definition& definition) {
    if (!statement.result()) return statement.result();
    if (!statement.is_query()) return SqlResult::failed("只能使用 SELECT 语句");
    if (statement.column_count() != std::ssize(definition.columns)) return SqlResult::failed("SELECT 语句的列数不对");
    return {};
}

}  // namespace

int ColumnRef::index_in(const Definition& definition) const {
    // A name that is not null decides alone. Otherwise the number counts from 1: column 1 is index
    // 0, while 0 and numbers past the last column give -1.
    if (!name_.isNull()) return definition.column_index(name_);
    return number_ >= 1 && number_ <= std::ssize(definition.columns) ? number_ - 1 : -1;
}

int ColumnRef::required_in(const Definition& definition) const {
    const int index = index_in(definition);
    if (index < 0)
        throw ScriptError("there is no column " + (name_.isNull() ? QString::number(number_) : name_.toString()));
    return index;
}

/// The rows, with the stores that show them.
struct DataStore::SharedRows {
    explicit SharedRows(const std::vector<Column>& columns) : buffer(columns) {}

    RowBuffer buffer;
    std::vector<DataStore*> holders;
    std::map<int, Value> sums;  // by column, since the last change
    bool written = false;       // into the open transaction
};

// Holding an empty buffer from the start means that `rows_` is set for the whole life of the
// store, so the other methods use it without a check.
DataStore::DataStore() {
    hold(std::make_shared<SharedRows>(definition_.columns));
}

DataStore::DataStore(const QString& data_object) : DataStore() {
    set_data_object(data_object);
}

DataStore::~DataStore() {
    // Without this, `announce` from another holder would call a store that is gone. The rows
    // themselves live on while another store, or a save waiting for its commit, still holds them.
    std::erase(rows_->holders, this);
}

void DataStore::set_data_object(const QString& name) {
    set_definition(Registry::instance().find<Definition (*)()>(name)());
    // Must come after `set_definition`, which clears the name.
    data_object_ = name.toLower();
}

void DataStore::set_definition(Definition definition) {
    data_object_.clear();
    definition_ = std::move(definition);
    arguments_.clear();
    children_.clear();
    // New rows rather than a cleared buffer: stores that shared the old ones keep them unchanged.
    hold(std::make_shared<SharedRows>(definition_.columns));
    follow({Change::layout});
    follow({Change::refilled});
}

void DataStore::set_print_settings(const PrintSettings& settings) {
    definition_.print = settings;
    follow({Change::layout});
}

void DataStore::hold(std::shared_ptr<SharedRows> rows) {
    // `rows_` is null only at the first call, from the constructor. Each store stands in the
    // holders of just the rows it shows.
    if (rows_) std::erase(rows_->holders, this);
    rows_ = std::move(rows);
    rows_->holders.push_back(this);
}

void DataStore::announce(const Change& change) {
    // Goes first, because a view may ask for a sum while it follows the change. Changes of layout
    // do not come through here: they concern one store, not all that share the rows.
    rows_->sums.clear();
    // NOLINTNEXTLINE(modernize-loop-convert): a view's script may let another store share these rows
    for (std::size_t i = 0; i < rows_->holders.size(); ++i) rows_->holders[i]->follow(change);
}

int DataStore::retrieve(const Values& arguments) {
    if (!arguments.empty()) arguments_ = arguments;
    // The lists are not read again now; `child` does that when one is next asked for.
    for (auto& [column, child] : children_) child.stale = true;

    rows_->buffer.clear();
    retrieval_ = read_rows();
    // Rows that were read before the failure are dropped, so that part of a list is not taken for
    // the whole. The views hear of the empty list before `statement_failed` is called.
    if (!retrieval_) rows_->buffer.clear();
    if (!definition_.sort.isEmpty())
        rows_->buffer.sort(parse_sort(definition_.sort, definition_).value_or(std::vector<SortKey>()));
    if (definition_.filter) apply_filter();
    announce({Change::refilled});

    if (!retrieval_) {
        statement_failed(retrieval_);
        return -1;
    }
    retrieval_ended();
    return row_count();
}

int DataStore::retrieve_by(const QString& select, const Values& values) {
    definition_.select = select;
    arguments_ = values;
    return retrieve();
}

SqlResult DataStore::read_rows() {
    if (!transaction_) return SqlResult::failed("尚未连接到数据库");
    Statement statement = transaction_->prepare(definition_.select);
    if (auto usable = check_select(statement, definition_); !usable) return usable;

    for (int parameter = 0; parameter < statement.parameter_count(); ++parameter) {
        const qsizetype named = definition_.arguments.indexOf(statement.parameter_name(parameter));
        // A parameter whose name is in `arguments` takes the value at that place: with arguments
        // "a" and "b", parameter "b" gets the second value even if it comes first in the
        // statement. Any other parameter goes by its own position. One for which there is no value
        // is left unbound.
        const std::size_t argument = named < 0 ? parameter : named;
        if (argument < arguments_.size()) statement.bind(parameter, arguments_[argument]);
    }
    // A sorted list shows, while it is read, the rows of its lowest key: the sort keeps them first, in the order read.
    // One that is filtered, or sorted otherwise, shows none until all have been read, sorted and filtered.
    const std::vector<SortKey> keys = parse_sort(definition_.sort, definition_).value_or(std::vector<SortKey>());
    // Needs one lowest value for each sort key. `set_sort` empties them, so after it a sorted list
    // shows nothing until it is complete.
    const bool shows_lowest = !keys.empty() && keys.size() == definition_.lowest_sort_key.size();
    const bool shows_as_read = (definition_.sort.isEmpty() || shows_lowest) && !definition_.filter;
    std::function<bool(RowId)> shows_now;
    if (!shows_as_read) {
        shows_now = [](RowId /*id*/) { return false; };
    } else if (shows_lowest) {
        shows_now = [&](RowId id) {
            for (std::size_t key = 0; key < keys.size(); ++key) {
                if (rows_->buffer.cells().value(id, keys[key].column) != definition_.lowest_sort_key[key]) return false;
            }
            return true;
        };
    }
    for (int read = 1; statement.next(); ++read) {
        rows_->buffer.append_stored(statement, shows_now);
        // Not before the rows that show can fill a page, where any show.
        if (read >= rows_of_a_long_list && read % rows_between_looks == 0 &&
            (!shows_as_read || row_count() >= rows_between_looks))
            rows_arriving();
    }
    if (shows_now) rows_->buffer.filter({});  // all rows, in the order read, for the sort and the filter
    return statement.result();
}

int DataStore::row_count() const {
    return static_cast<int>(rows_->buffer.shown().size());
}

// Needs a row from 1 to `row_count()` and does not check it; callers test `has_row` first or stay
// within the count.
RowId DataStore::id_of(int row) const {
    return rows_->buffer.shown()[row - 1];
}

// Searches the rows that show, one after the other. A row that the filter hides gives 0, like one
// that does not exist.
int DataStore::row_with_id(RowId id) const {
    const std::vector<RowId>& shown = rows_->buffer.shown();
    const auto found = std::ranges::find(shown, id);
    return found == shown.end() ? 0 : static_cast<int>(found - shown.begin()) + 1;
}

Value DataStore::item(int row, ColumnRef column) const {
    // The column is checked before the row, so a wrong name throws even when the list is empty.
    const int index = column.required_in(definition_);
    return has_row(row) ? rows_->buffer.cells().value(id_of(row), index) : Value();
}

std::string_view DataStore::utf8(int row, int column) const {
    const int index = ColumnRef(column).required_in(definition_);
    return has_row(row) ? rows_->buffer.cells().utf8(id_of(row), index) : std::string_view();
}

Value DataStore::original_item(int row, ColumnRef column) const {
    const int index = column.required_in(definition_);
    // A new row has nothing in the database, so its original is null whatever its cells hold.
    return has_row(row) && !is_new_row(row) ? rows_->buffer.original(id_of(row), index) : Value();
}

int DataStore::find_row(const RowTest& test, int start) const {
    for (int row = std::max(start, 1); row <= row_count(); ++row) {
        if (test(Row(definition_, rows_->buffer.cells(), id_of(row)))) return row;
    }
    return 0;
}

Value DataStore::sum(ColumnRef column) const {
    // The entry is made on the first request and filled just below; later requests take it from
    // the map until `announce` clears it. An unknown column throws before anything is stored.
    const auto [entry, is_new] = rows_->sums.try_emplace(column.required_in(definition_));
    if (is_new) entry->second = rows_->buffer.cells().sum(rows_->buffer.shown(), entry->first);
    return entry->second;
}

Value DataStore::object_value(int row, const LayoutObject& object) const {
    if (object.kind == LayoutObject::compute) return object.formula.value(*this, row);
    return object.kind == LayoutObject::column ? item(row, object.name) : Value();
}

QString DataStore::display_text(int row, const LayoutObject& object) const {
    if (object.kind == LayoutObject::text) return object.content;
    const EditStyle& edit = object.edit;
    // Decided before the value is read, so an empty password shows the same stars as a set one.
    if (edit.kind == EditStyle::password) return hidden_password;

    const Value value = object_value(row, object);
    // A value that the table does not list falls through to `format_value` and shows as it is
    // stored.
    if (!value.is_null() && edit.kind == EditStyle::code_table) {
        const auto code = std::ranges::find(edit.codes, value.text(), &CodeEntry::value);
        if (code != edit.codes.end()) return code->display;
    } else if (!value.is_null() && edit.display_column != edit.data_column) {
        const QString stored = value.text();
        for (const ListEntry& entry : list_entries(object)) {
            if (entry.value.text() == stored) return entry.display;
        }
    }
    return format_value(value, object.format);
}

bool DataStore::is_visible(int row, const LayoutObject& object) const {
    if (!object.visible || !object.visible_if) return object.visible;
    // A rule needs a row to look at: for row 0 an object with a rule is hidden, while one without
    // a rule has already been answered above.
    return has_row(row) && object.visible_if(Row(definition_, rows_->buffer.cells(), id_of(row)));
}

int DataStore::insert_row(int row) {
    // With three rows, 0 or 9 becomes row 4, at buffer position 3; row 2 stays 2 and goes in at
    // position 1, before the old second row.
    if (!has_row(row)) row = row_count() + 1;
    Values initial;
    initial.reserve(definition_.columns.size());
    for (const Column& column : definition_.columns) initial.push_back(column.starts_today ? today() : column.initial);
    rows_->buffer.insert_new(row - 1, initial);
    announce({Change::inserted, row});
    return row;
}

bool DataStore::delete_row(int row) {
    if (!has_row(row)) return false;
    rows_->buffer.remove(row - 1);
    announce({Change::deleted, row});
    return true;
}

bool DataStore::set_item(int row, ColumnRef column, const Value& value) {
    // `index_in`, unlike the `required_in` of the reading methods, lets an unknown column end in
    // false instead of an exception.
    const int index = column.index_in(definition_);
    if (index < 0 || !has_row(row)) return false;
    rows_->buffer.set_value(id_of(row), index, value);
    announce({Change::cell, row});
    return true;
}

void DataStore::reset() {
    for (auto& [column, child] : children_) child.stale = true;
    rows_->buffer.clear();
    announce({Change::refilled});
}

bool DataStore::is_new_row(int row) const {
    return has_row(row) && rows_->buffer.is_new(id_of(row));
}

int DataStore::modified_count() const {
    return static_cast<int>(rows_->buffer.changed().size());
}

int DataStore::deleted_count() const {
    return static_cast<int>(rows_->buffer.deleted().size());
}

SqlResult DataStore::update_database() {
    // First of all, since taking in the typed text can still change cells that have to be written.
    if (!take_typing()) return SqlResult::failed("输入的内容不正确");
    if (!transaction_ || definition_.keys.isEmpty()) return SqlResult::failed("这些数据不能存储");
    // The flag lies with the shared rows, so it also stops another store that shows them from
    // writing the same changes twice into one transaction.
    if (rows_->written) return SqlResult::failed("这些数据正在存储");

    AssignedKeys assigned;
    const SqlResult result = write_rows(*transaction_, definition_, rows_->buffer, assigned);
    if (!result) {
        statement_failed(transaction_->abandon(result));
        return result;
    }

    rows_->written = true;
    const int key = definition_.column_index(definition_.keys.first());
    // The callback holds the rows and not this store, which may be destroyed or given another
    // definition before the transaction ends. Keys that were assigned to new rows enter the buffer
    // only after a commit; after a rollback the rows are as they were, still marked as changed,
    // and can be written again.
    transaction_->when_ended([rows = rows_, assigned, key](bool committed) {
        rows->written = false;
        if (!committed) return;
        for (const auto& [row, number] : assigned) rows->buffer.set_value(row, key, number);
        rows->buffer.mark_stored();
    });
    return result;
}

SqlResult DataStore::save() {
    if (!transaction_) return update_database();  // which says why not
    return transaction_->atomically([this] { return update_database(); });
}

bool DataStore::set_sort(const QString& criteria) {
    // Checked before it is stored, so a wrong criterion leaves the old order in force. The rows do
    // not move until `sort` or the next retrieval.
    if (!parse_sort(criteria, definition_)) return false;
    definition_.sort = criteria;
    definition_.lowest_sort_key.clear();  // the rows that go first are not known for another order
    return true;
}

void DataStore::sort() {
    rows_->buffer.sort(parse_sort(definition_.sort, definition_).value_or(std::vector<SortKey>()));
    announce({Change::rearranged});
}

void DataStore::set_filter(RowTest test) {
    definition_.filter = std::move(test);
    apply_filter();
    announce({Change::rearranged});
}

void DataStore::apply_filter() {
    // What shows is kept in the buffer, so a filter set here also decides what every store that
    // shares the rows shows.
    RowBuffer& buffer = rows_->buffer;
    buffer.filter(
        [&](RowId id) { return !definition_.filter || definition_.filter(Row(definition_, buffer.cells(), id)); });
}

bool DataStore::share_data(DataStore& secondary) {
    const auto kind = [](const Column& column) { return column.type.kind; };
    // The columns must agree in number and in kind, place by place; names and text lengths may
    // differ, so char(10) matches char(20).
    if (!std::ranges::equal(definition_.columns, secondary.definition_.columns, {}, kind, kind)) return false;
    if (secondary.rows_ != rows_) {
        secondary.hold(rows_);
        secondary.follow({Change::refilled});
    }
    return true;
}

DataStore* DataStore::child(const QString& column) const {
    const LayoutObject* object = definition_.layout.find(column);
    if (!object || object->edit.kind != EditStyle::drop_down) return nullptr;

    // Keyed by the object's own name: `find` ignores case, and two spellings of a column must lead
    // to one store.
    Child& child = children_[object->name];
    if (!child.store) child.store = std::make_unique<DataStore>(object->edit.list);
    // Without a transaction or a SELECT the child is returned with the rows it has, and stays
    // stale.
    if (child.stale && transaction_ && !child.store->definition_.select.isEmpty()) {
        child.store->set_transaction(*transaction_);
        // Zero rows count as retrieved; -1 keeps the list stale, so the next call tries again.
        child.stale = child.store->retrieve() < 0;
    }
    return child.store.get();
}

std::vector<ListEntry> DataStore::list_entries(const LayoutObject& object) const {
    std::vector<ListEntry> entries;
    entries.reserve(object.edit.codes.size());
    for (const CodeEntry& code : object.edit.codes) entries.push_back({code.display, code.value});
    if (const DataStore* list = child(object.name)) {
        for (int row = 1; row <= list->row_count(); ++row) {
            entries.push_back(
                {format_value(list->item(row, object.edit.display_column)), list->item(row, object.edit.data_column)});
        }
    }
    return entries;
}

QString DataStore::describe(const QString& property) const {
    return describe_property(*this, property);
}

int DataStore::describe_number(const QString& property) const {
    bool is_number = false;
    // The "!" and "?" of `describe` are no numbers either, and so end in the exception below.
    const int number = describe(property).toInt(&is_number);
    if (!is_number) throw ScriptError(data_object_ + " has no number in " + property);
    return number;
}

PropertyChange DataStore::modify(const QString& commands) {
    // The commands work on a copy. If the third of five fails, the first two are lost with it and
    // `definition_` is untouched.
    Definition changed = definition_;
    if (QString error = apply_commands(changed, commands); !error.isEmpty())
        return PropertyChange::refused(std::move(error));
    if (changed.select != definition_.select) {
        if (!transaction_) return PropertyChange::refused("尚未连接到数据库");
        // Preparing the new SELECT finds a faulty one now rather than at the next retrieval. It
        // must give as many columns as the present definition has; the rows already read stay.
        const SqlResult usable = check_select(transaction_->prepare(changed.select), definition_);
        if (!usable) return PropertyChange::refused(usable.error());
    }
    definition_ = std::move(changed);
    follow({Change::layout});
    return {};
}

void DataStore::apply(const QString& commands) {
    if (const PropertyChange change = modify(commands); !change)
        throw ScriptError(data_object_ + " refuses \"" + commands.trimmed() + "\": " + change.error());
}

}  // namespace perivane
