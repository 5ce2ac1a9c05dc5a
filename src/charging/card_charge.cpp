/*
 * Stores a new charge and then books it off its card inside one atomic step; a failed store
 * returns before the card's balance is touched.
 */
#include "charging/card_charge.h"

#include "sheets/card_balance.h"

namespace perivane::charging {

SqlResult charge_card(Transaction& sqlca, DataStore& form) {
    if (!form.is_new_row(1)) return SqlResult::failed("没有需要存储的收费");
    return sqlca.atomically([&] {
        if (auto recorded = form.update_database(); !recorded) return recorded;
        // The helper adds, so both values are negated: a charge of 80 goes in as -80.
        return add_to_card(sqlca, form.item(1, "kh").text(), -form.item(1, "je").decimal(),
                           -form.item(1, "cs").integer());
    });
}

}  // namespace perivane::charging
