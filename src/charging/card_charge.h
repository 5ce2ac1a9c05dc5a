#pragma once

#include "runtime/data/data_store.h"

namespace perivane::charging {

/// Records the new charge on a `d_belkor_vipsf` form and takes its money and uses off the card, in one transaction.
/// The balance may go below 0. A charge that is stored already is refused.
SqlResult charge_card(Transaction& sqlca, DataStore& form);

}  // namespace perivane::charging
