#pragma once

#include "runtime/database/transaction.h"

namespace perivane {

/// Adds to the money and the uses on a card, in the open transaction; negative amounts take away, and an empty total
/// counts as 0. The database does the adding, so a stale form cannot undo what was booked since it was filled.
/// Fails when there is no such card.
inline SqlResult add_to_card(Transaction& sqlca, const QString& kh, Decimal money, std::int64_t uses) {
    return sqlca.execute("UPDATE card SET je = coalesce(je, 0) + ?, cs = coalesce(cs, 0) + ? WHERE kh = ?",
                         {money, uses, kh});
}

}  // namespace perivane
