// VIP cards: issue, lookup, top-up, maintenance and birthdays.

#include "cards/definitions.h"
#include "runtime/core/registry.h"

using namespace perivane;

void perivane_register(Registry& registry) {
    registry.add_definition("d_card_fk", cards::d_card_fk);
    registry.add_definition("d_card_fk_find", cards::d_card_fk_find);
    registry.add_definition("d_card_fk_cz", cards::d_card_fk_cz);
    registry.add_definition("d_card_da", cards::d_card_da);
    registry.add_definition("d_card_srts", cards::d_card_srts);
    registry.add_definition("d_card_czjl", cards::d_card_czjl);
}
