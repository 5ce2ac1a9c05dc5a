#include "sheets/birthdays.h"

#include "runtime/core/clock.h"

namespace perivane {

void add_birthday_condition(Conditions& conditions, QDate first, QDate last) {
    // Birthdays are compared as "mm-dd", which an index holds. The end is the day after the last, so that a period
    // which ends on 28 February of a common year reaches up to "03-01" and takes in the 29th.
    const QDate end = last.addDays(1);
    const Values days{format_date(first, "mm-dd"), format_date(end, "mm-dd")};
    if (last < first) {
        conditions.add("0");
    } else if (end.year() == first.year()) {
        conditions.add("substr(sr, 6, 5) >= ? AND substr(sr, 6, 5) < ?", days);
    } else if (end.year() == first.year() + 1) {
        conditions.add("(substr(sr, 6, 5) >= ? OR substr(sr, 6, 5) < ?)", days);
    } else {
        conditions.add("sr IS NOT NULL");
    }
}

Conditions near_birthdays(int days) {
    Conditions conditions;
    add_birthday_condition(conditions, today(), today().addDays(days));
    return conditions;
}

}  // namespace perivane
