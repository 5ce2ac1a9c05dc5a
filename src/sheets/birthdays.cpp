#include "sheets/birthdays.h"

#include "contracts/globals.h"

namespace perivane {
namespace {

/// `first` and `last` are dates in SQL. Birthdays are compared as "mm-dd", which an index holds.
QString birthday_test(const QString& first, const QString& last) {
    // The end is the day after the last, so that a period which ends on 28 February of a common year reaches up to
    // "03-01" and takes in the 29th.
    const QString end = QString("dateadd('d', 1, %1)").arg(last);
    // Where the period stops in the year that is `years` after its first: before January, at its end, or not at all.
    const auto stop = [&](int years) {
        return QString(
                   "CASE WHEN datediff('yyyy', %1, %2) < %3 THEN '00' "
                   "WHEN datediff('yyyy', %1, %2) = %3 THEN substr(%2, 6, 5) ELSE '13' END")
            .arg(first, end, QString::number(years));
    };
    return QString("(substr(sr, 6, 5) >= substr(%1, 6, 5) AND substr(sr, 6, 5) < %2 OR substr(sr, 6, 5) < %3)")
        .arg(first, stop(0), stop(1));
}

}  // namespace

void add_birthday_condition(Conditions& conditions, QDate first, QDate last) {
    // A named parameter takes one value, at the place where it first stands.
    conditions.add(birthday_test(":first", ":last"), {first, last});
}

QString near_birthday_test() {
    return birthday_test("now()", "dateadd('d', :p_days, now())");
}

int birthday_look_ahead() {
    return globals().g_i_srjg.value_or(0);
}

}  // namespace perivane
