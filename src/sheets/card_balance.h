#pragma once

#include "runtime/database/transaction.h"

namespace perivane {

/// Adds to the money and the uses on a card, in the open transaction; negative amounts take away, and an empty total
/// counts as 0. The database does the adding, so a stale form cannot undo what was booked since it was filled.
/// Fails when there is no such card. After a COMMIT in doubt, the balance is read back.
inline SqlResult add_to_card(Transaction& sqlca, const QString& kh, Decimal money, std::int64_t uses) {
    const QString balance = "SELECT je, cs FROM card WHERE kh = ?";
    if (SqlResult begun = sqlca.begin(); !begun) return begun;  // so that nothing moves the balance in between
    const SelectedRow before = sqlca.select_row(balance, {kh});
    const SqlResult added = sqlca.execute(
        "UPDATE card SET je = coalesce(je, 0) + ?, cs = coalesce(cs, 0) + ? WHERE kh = ?", {money, uses, kh});
    if (!added) return added;
    const SelectedRow after = sqlca.select_row(balance, {kh});
    if (!before || !after) return sqlca.abandon(before ? after.result : before.result);
    sqlca.confirm_by([=](Transaction& file) {
        const SelectedRow now = file.select_row(balance, {kh});
        return now ? Readback{now.values == after.values, now.values == before.values} : Readback{};
    });
    return added;
}

}  // namespace perivane
