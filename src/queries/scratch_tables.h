#pragma once

#include "runtime/database/transaction.h"
#include "sheets/period.h"

// Each of these replaces the rows of its table in one transaction, so after a failure the table is as it was.
namespace perivane::queries {

/// Fills `belkor_temp` with the cash that came in: deposits on cards and walk-in charges.
SqlResult collect_takings(Transaction& sqlca, const Period& period);

/// Fills `gzyy_temp` with the charges at which somebody served and the cards that they issued, with their commissions.
/// Any post but the hairdresser's counts as an assistant's.
SqlResult collect_work(Transaction& sqlca, const QString& name, const QString& post, const Period& period);

}  // namespace perivane::queries
