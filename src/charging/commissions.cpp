#include "charging/commissions.h"

namespace perivane::charging {
namespace {

/// The columns of `last_charge`'s row.
enum Place { hairdresser, assistant, money };

/// `taken` is "je" or "cs". The schema has an index for each of these statements, so none looks at a second row.
SelectedRow last_charge(Transaction& sqlca, const char* table, const char* taken, const QString& service) {
    return sqlca.select_row(
        QString("SELECT mfstc, mfzltc, je FROM %1 WHERE fwxm = ? AND %2 > 0 ORDER BY bh DESC LIMIT 1")
            .arg(table, taken),
        {service});
}

}  // namespace

Commissions commissions_for_uses(Transaction& sqlca, const QString& service) {
    const SelectedRow last = last_charge(sqlca, "sfsfgl", "cs", service);
    if (!last) return last.result.code() == SqlResult::no_row ? Commissions{Decimal(), Decimal()} : Commissions{};

    const auto copied = [&](Place of) { return last[of].is_null() ? std::nullopt : std::optional(last[of].decimal()); };
    return {copied(hairdresser), copied(assistant)};
}

Commissions commissions_for_money(Transaction& sqlca, Customer customer, const QString& service, Decimal amount) {
    if (amount == Decimal()) return {};
    const SelectedRow last = last_charge(sqlca, customer == Customer::walk_in ? "sfptsf" : "sfsfgl", "je", service);
    const Decimal last_amount = last[money].decimal();
    if (last_amount == Decimal()) return {};

    const auto scaled = [&](Place of) { return last[of].decimal().scaled(amount, last_amount); };
    return {scaled(hairdresser), scaled(assistant)};
}

}  // namespace perivane::charging
