#pragma once

#include "runtime/data/data_store.h"

// What the card windows store. Each function is one transaction: all of it is stored, or nothing.
namespace perivane::cards {

/// Money and uses that are put on a card. Any of them may be null.
struct Deposit {
    QString kh;
    Value date;
    Value money;
    Value uses;
};

/// The deposit that the amounts and the date on a card form stand for.
Deposit deposit_on(const DataStore& form);

/// Stores the card on a `d_card_fk` form with its opening deposit. For a card that the form has stored before, it
/// corrects that deposit and moves the balance by the difference, which leaves later charges and top-ups in force.
/// The number of such a card must be unchanged.
SqlResult issue_card(Transaction& sqlca, DataStore& form);

/// Records the deposit and adds it to the card. A null amount counts as 0.
SqlResult top_up(Transaction& sqlca, Deposit deposit);

/// Stores the changes on a card form. A card that gets another number takes its deposits and charges along.
SqlResult save_card(Transaction& sqlca, DataStore& form);

}  // namespace perivane::cards
