#pragma once

#include <optional>

#include "runtime/database/transaction.h"

// What a new charge proposes as commissions, going by the like charge that was entered last, whatever its date.
// When that cannot be read, nothing is proposed: a failed read is no like charge with commissions of 0.
namespace perivane::charging {

/// What a new charge proposes for the two commissions. Nothing leaves that field empty.
struct Commissions {
    std::optional<Decimal> hairdresser;
    std::optional<Decimal> assistant;

    bool operator==(const Commissions&) const = default;
};

/// Whose charges a proposal goes by: those against cards, or those of walk-in customers.
enum class Customer { card_holder, walk_in };

/// Those of the last charge that took uses for the service, as they are. Both are 0 when there is none, and nothing
/// when it cannot be read.
Commissions commissions_for_uses(Transaction& sqlca, const QString& service);

/// Those of the last charge that took money for the service from that kind of customer, in proportion to `amount`.
/// Nothing when there is none, when it cannot be read, or without an amount.
Commissions commissions_for_money(Transaction& sqlca, Customer customer, const QString& service, Decimal amount);

}  // namespace perivane::charging
