/*
 * Looks through a grid's rows before they are stored and stops at the first field that breaks a
 * rule. Both checks then go through `point_out`, which moves the cursor to that field, shows the
 * message and yields the false that the caller returns. Rows and columns count from 1.
 */
#include "sheets/booking_rules.h"

#include "runtime/windows/message_box.h"

namespace perivane {
namespace {

// Compares each column with its original value, so a field that was changed and then changed back
// does not make its row count as written.
bool is_written(const DataStore& grid, int row) {
    if (grid.is_new_row(row)) return true;
    const int columns = static_cast<int>(grid.definition().columns.size());
    for (int column = 1; column <= columns; ++column) {
        if (grid.item(row, column) != grid.original_item(row, column)) return true;
    }
    return false;
}

// The heading of column "sfrq" is the layout object "sfrq_t"; without one the message shows the
// bare column name.
QString heading_of(const Grid& grid, const QString& column) {
    const LayoutObject* heading = grid.definition().layout.find(column + "_t");
    return heading ? heading->content : column;
}

// The result is false in every case, so that a check can return the call directly. The focus is
// set after the message box has closed, since the box takes it while it is open.
bool point_out(Grid& grid, int row, const QString& column, const QString& text) {
    grid.scroll_to_row(row);
    grid.set_column(column);
    message_box("提示", text, BoxIcon::exclamation);
    grid.set_focus();
    return false;
}

}  // namespace

bool keeps_booking_rules(Grid& grid, const BookingRules& rules, CheckedRows rows) {
    const Definition& definition = grid.definition();
    const auto has = [&](const QString& column) { return definition.column_index(column) >= 0; };
    // The rule is looked at first, so that a long list costs little more than a look at each of its dates.
    const auto checked = [&](int row) { return rows == CheckedRows::all || is_written(grid, row); };

    for (int row = 1; row <= grid.row_count(); ++row) {
        for (const QString& date : rules.dates) {
            if (has(date) && grid.item(row, date).is_null() && checked(row))
                return point_out(grid, row, date, heading_of(grid, date) + "：请输入日期，例如 2024-03-05。");
        }
        for (const auto& [commission, earner] : rules.earners) {
            if (!has(commission) || !has(earner)) continue;
            const Value amount = grid.item(row, commission);
            // An amount of 5 with a blank earner is refused, while an empty or zero amount passes.
            // A negative amount needs an earner too.
            if (amount.is_null() || amount.decimal() == Decimal() || names_somebody(grid.item(row, earner)) ||
                !checked(row))
                continue;
            return point_out(grid, row, earner,
                             heading_of(grid, commission) + "：请先填写" + heading_of(grid, earner) + "。");
        }
    }
    return true;
}

bool keeps_name_length(Grid& grid, const QString& column, int length) {
    for (int row = 1; row <= grid.row_count(); ++row) {
        const Value name = grid.item(row, column);
        // In a stored row a change to this column alone counts: an overlong old name does not
        // block an edit elsewhere in the row.
        const bool typed = grid.is_new_row(row) || name != grid.original_item(row, column);
        // The database counts characters, and a rare one takes two units of a QString.
        if (typed && name.text().toUcs4().size() > length)
            return point_out(grid, row, column, QString("%1：最多%2个字。").arg(heading_of(grid, column)).arg(length));
    }
    return true;
}

}  // namespace perivane
