#pragma once

#include "runtime/core/value.h"
#include "sheets/period.h"

// The statements behind the charge query and the staff statistics. Each is one SELECT that the sheet's list
// retrieves: the lines are worked out as they are read, and nothing is copied into the shop's file on the way.
namespace perivane::queries {

/// A statement with a "?" for each of its values.
struct ReportQuery {
    QString select;
    Values values;
};

/// The cash that came in, deposits on cards and walk-in charges, oldest first, in the columns of `belkor_temp`.
ReportQuery takings(const Period& period);

/// The charges at which somebody served and the cards that they issued, with their commissions, in the columns of
/// `gzyy_temp` and two more: `part`, the table's place (card charges, walk-in charges, cards), and `paid_at_once`, 0
/// for a commission due at month end and 1 for one paid at once. Sorted by those two, the lines are in the order of the
/// statistics. Any post but the hairdresser's counts as an assistant's.
ReportQuery work(const QString& name, const QString& post, const Period& period);

}  // namespace perivane::queries
