/*
 * Fills the value list of a condition from what the searched grid offers for the column. A
 * drop-down's rows come first; without one, the column's code table is read until `getval` finds
 * no further entry. Both ways end in `offer`, which keeps the stored value in `bh` and the shown
 * text in `name`.
 */
#include "querybuilder/value_picker.h"

#include "runtime/core/text.h"
#include "runtime/data/cell_text.h"

namespace perivane::querybuilder {
namespace {

/// The list shows no more of a text; the value that a choice puts into the condition is always whole, so that it
/// finds its rows.
constexpr int display_bytes = 60;

void offer(DataStore& picker, const QString& data, const QString& display) {
    const int row = picker.insert_row();
    picker.set_item(row, "bh", data);
    picker.set_item(row, "name", display);
}

void offer_rows(DataStore& picker, const DataStore& list, const EditStyle& edit) {
    for (int row = 1; row <= list.row_count(); ++row) {
        const auto text = [&](const QString& column) { return format_value(list.item(row, column), "yyyy-mm-dd"); };
        offer(picker, text(edit.data_column), gbk_left(text(edit.display_column), display_bytes));
    }
}

// Takes the text by value, because `getval` uses it up from the front.
void offer_codes(DataStore& picker, QString code_table) {
    QString data;
    QString display;
    while (getval(code_table, data, display) == 0) offer(picker, data, display);
}

}  // namespace

void fill_picker(DataStore& picker, const DataStore& target, const QString& column) {
    picker.reset();
    if (const DataStore* list = target.child(column)) {
        offer_rows(picker, *list, target.definition().layout.find(column)->edit);
    } else {
        offer_codes(picker, target.describe(column + ".values"));
    }
}

// With a tab between them, "M 1/F 2/" first gives `dispval` M and `dataval` 1 and leaves "F 2/".
// After the second call the text is empty, and the third returns -1.
int getval(QString& val, QString& dataval, QString& dispval) {
    val = trim_blanks(val);
    const QString entry = val.section('/', 0, 0);
    val = val.section('/', 1);
    if (!entry.contains('\t')) return -1;
    dispval = entry.section('\t', 0, 0);
    dataval = entry.section('\t', 1);
    return 0;
}

}  // namespace perivane::querybuilder
