/*
 * Turns a pair of dates into search conditions with up to two bounds on one column.
 */
#include "sheets/period.h"

namespace perivane {

Period Period::of_takings(QDate from, QDate to) {
    if (from == empty_date()) return {};
    return {from, to == empty_date() ? from : to};
}

Conditions Period::covering(const QString& column) const {
    Conditions conditions;
    if (first != empty_date()) conditions.add(column + " >= ?", {first});
    // Reaches to the last second of the day, so a charge at 14:30 on the last day still counts.
    if (last != empty_date()) conditions.add(column + " <= ?", {DateTime(last, {23, 59, 59})});
    return conditions;
}

}  // namespace perivane
