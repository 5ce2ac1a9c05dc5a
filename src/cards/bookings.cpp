/*
 * Keeps a card's balance and its deposit records in step by writing both within one transaction.
 * The public functions write the form or a deposit first, then the rows that depend on it. The
 * helpers hand each failure straight up as a `SqlResult`, so `atomically` sees it and nothing is
 * half stored.
 */
#include "cards/bookings.h"

#include "contracts/codes.h"
#include "sheets/card_balance.h"

namespace perivane::cards {
namespace {

// Also asked after `update_database` has run, so the form must still hold its original values
// then.
bool is_changed(const DataStore& form, const char* column) {
    return form.item(1, column) != form.original_item(1, column);
}

SqlResult move_records(Transaction& sqlca, const Value& from_kh, const Value& to_kh) {
    for (const QString table : {"sfczjl", "sfsfgl"}) {
        const SqlResult moved = sqlca.execute("UPDATE " + table + " SET kh = ? WHERE kh = ?", {to_kh, from_kh});
        if (moved.code() == SqlResult::failure) return moved;  // a card without records is no failure
    }
    return {};
}

/// After a COMMIT in doubt, the deposit is looked for by the number that it was given.
SqlResult record(Transaction& sqlca, const Deposit& deposit, const char* kind) {
    const Values values{deposit.kh, deposit.date, deposit.money, deposit.uses, kind};
    const SqlResult recorded =
        sqlca.execute("INSERT INTO sfczjl (kh, czrq, je, cs, bz) VALUES (?, ?, ?, ?, ?)", values);
    if (!recorded) return recorded;
    // The number is taken right after the INSERT, before a later statement can change it.
    sqlca.confirm_by([bh = sqlca.last_insert_id(), values](Transaction& file) {
        // `IS` matches null with null, so a deposit with an empty amount is recognised too.
        const SelectedRow found = file.select_row(
            "SELECT count(*), sum(kh IS ? AND czrq IS ? AND je IS ? AND cs IS ? AND bz IS ?) FROM sfczjl WHERE bh = ?",
            {values[0], values[1], values[2], values[3], values[4], bh});
        if (!found) return Readback{};
        // One row with equal values gives {true, false}, one with other values {false, false};
        // only a count of 0 sets the second flag.
        return Readback{found[1].integer() > 0, found[0].integer() == 0};
    });
    return recorded;
}

SqlResult make_opening_deposit(Transaction& sqlca, const Deposit& deposit) {
    if (auto recorded = record(sqlca, deposit, codes::opening_deposit); !recorded) return recorded;
    // The form itself leaves `je` and `cs` unwritten, so the new card gets its balance here, set
    // and not added.
    return sqlca.execute("UPDATE card SET je = ?, cs = ? WHERE kh = ?", {deposit.money, deposit.uses, deposit.kh});
}

SqlResult correct_opening_deposit(Transaction& sqlca, const DataStore& form) {
    if (!is_changed(form, "jkrq") && !is_changed(form, "je") && !is_changed(form, "cs")) return {};

    // It starts from the deposit as it is stored, since card maintenance may have corrected that meanwhile. The lock
    // comes first, so that no other copy of the program can correct it between the reading and the writing.
    if (auto begun = sqlca.begin(); !begun) return begun;
    const QString kh = form.item(1, "kh").text();
    const SelectedRow row = sqlca.select_row("SELECT czrq, je, cs, bh FROM sfczjl WHERE kh = ? AND bz = ? ORDER BY bh",
                                             {kh, codes::opening_deposit});
    if (!row) return row.result;
    const Deposit stored{kh, row[0], row[1], row[2]};
    // A column not typed over keeps the stored value, not the form's older one.
    const auto typed_or = [&](const char* column, const Value& kept) {
        return is_changed(form, column) ? form.item(1, column) : kept;
    };
    const Deposit wanted{kh, typed_or("jkrq", stored.date), typed_or("je", stored.money), typed_or("cs", stored.uses)};

    const SqlResult corrected = sqlca.execute("UPDATE sfczjl SET czrq = ?, je = ?, cs = ? WHERE bh = ?",
                                              {wanted.date, wanted.money, wanted.uses, row[3]});
    if (!corrected) return corrected;
    // With 500 stored, 600 typed and 300 left on the card, the deposit becomes 600 and the card
    // gains 100, giving 400.
    return add_to_card(sqlca, kh, wanted.money.decimal() - stored.money.decimal(),
                       wanted.uses.integer() - stored.uses.integer());
}

}  // namespace

Deposit deposit_on(const DataStore& form) {
    return {form.item(1, "kh").text(), form.item(1, "jkrq"), form.item(1, "je"), form.item(1, "cs")};
}

SqlResult issue_card(Transaction& sqlca, DataStore& form) {
    return sqlca.atomically([&] {
        if (auto written = form.update_database(); !written) return written;
        // The card row must exist by now, as both branches update it.
        return form.is_new_row(1) ? make_opening_deposit(sqlca, deposit_on(form))
                                  : correct_opening_deposit(sqlca, form);
    });
}

SqlResult top_up(Transaction& sqlca, Deposit deposit) {
    // Turns null into 0 before recording, so the record and the addition use the same amounts.
    deposit.money = deposit.money.integer();
    deposit.uses = deposit.uses.integer();
    return sqlca.atomically([&] {
        if (auto recorded = record(sqlca, deposit, codes::top_up); !recorded) return recorded;
        return add_to_card(sqlca, deposit.kh, deposit.money.decimal(), deposit.uses.integer());
    });
}

SqlResult save_card(Transaction& sqlca, DataStore& form) {
    return sqlca.atomically([&] {
        if (auto written = form.update_database(); !written || !is_changed(form, "kh")) return written;
        // The records still carry the original number, so they are found by it.
        return move_records(sqlca, form.original_item(1, "kh"), form.item(1, "kh"));
    });
}

}  // namespace perivane::cards
