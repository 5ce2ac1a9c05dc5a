#pragma once

#include "sheets/card_search_sheet.h"

namespace perivane::cards {

/// Corrects cards and their records. Each list is saved by itself, and correcting a record leaves the balance alone.
class w_card_wh final : public CardSearchSheet {
public:
    w_card_wh();

private:
    bool told_of_changed_card(const SqlResult& failure);
};

}  // namespace perivane::cards
