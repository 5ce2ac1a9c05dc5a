/*
 * Looks up columns and layout objects by name, writes data types as text and builds edit styles.
 * The lookups go through `find_named`, which ignores case and takes the first match, so a later
 * entry of the same name is not found. The `edit` functions set just the fields that their kind
 * needs and leave the others at their defaults.
 */
#include "runtime/data/definition.h"

#include <algorithm>
#include <utility>

#include "runtime/core/text.h"

namespace perivane {
namespace {

template <class Range>
auto find_named(Range& range, QAnyStringView name) {
    return std::ranges::find_if(range, [&](const auto& entry) { return equal_ignoring_case(entry.name, name); });
}

}  // namespace

QString DataType::name() const {
    switch (kind) {
        case text: return QString("char(%1)").arg(length);
        case integer: return "long";
        case decimal: return "decimal(2)";
        case number: return "number";
        case date_time: return "datetime";
        case date: return "date";
    }
    return {};
}

EditStyle edit::limited(int limit) {
    return {.limit = limit};
}

EditStyle edit::date_mask(const QString& mask) {
    return {.kind = EditStyle::date_mask, .mask = mask};
}

EditStyle edit::password(int limit) {
    return {.kind = EditStyle::password, .limit = limit};
}

// Each entry is both display and value, so "A" is stored as "A".
EditStyle edit::choice(const QStringList& entries) {
    std::vector<CodeEntry> codes;
    for (const QString& entry : entries) codes.push_back({entry, entry});
    return code_table(std::move(codes));
}

EditStyle edit::code_table(std::vector<CodeEntry> codes) {
    return {.kind = EditStyle::code_table, .codes = std::move(codes)};
}

EditStyle edit::drop_down(const QString& list, const QString& display_column, const QString& data_column,
                          bool free_typing) {
    // Without a data column both names are the same, which tells `DataStore::display_text` that no
    // lookup is needed.
    return {.kind = EditStyle::drop_down,
            .list = list,
            .display_column = display_column,
            .data_column = data_column.isEmpty() ? display_column : data_column,
            .free_typing = free_typing};
}

const LayoutObject* Layout::find(QAnyStringView name) const {
    const auto found = find_named(objects, name);
    // The pointer leads into `objects` and holds only until that vector is changed.
    return found == objects.end() ? nullptr : &*found;
}

LayoutObject* Layout::find(QAnyStringView name) {
    const auto found = find_named(objects, name);
    return found == objects.end() ? nullptr : &*found;
}

int Definition::column_index(QAnyStringView name) const {
    const auto found = find_named(columns, name);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

std::optional<DataType> Definition::type_of(const LayoutObject& object) const {
    if (object.kind == LayoutObject::compute) return object.formula.type;
    // Texts, lines and bitmaps get -1 and so have no type, and the same goes for a column object
    // whose name matches no column.
    const int index = object.kind == LayoutObject::column ? column_index(object.name) : -1;
    return index < 0 ? std::nullopt : std::optional(columns[index].type);
}

}  // namespace perivane
