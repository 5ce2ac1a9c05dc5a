#pragma once

#include "runtime/data/definition.h"

namespace perivane::cards {

// One card on a form: to issue it, to show it, to top it up.
Definition d_card_fk();
Definition d_card_fk_find();
Definition d_card_fk_cz();

// Lists: all cards, the cards of a birthday search, the deposits of one card.
Definition d_card_da();
Definition d_card_srts();
Definition d_card_czjl();

}  // namespace perivane::cards
