// VIP cards: issue, lookup, top-up, maintenance and birthdays.

#include "cards/birthday_sheet.h"
#include "cards/definitions.h"
#include "cards/issue_sheet.h"
#include "cards/lookup_sheet.h"
#include "cards/maintenance_sheet.h"
#include "cards/top_up_window.h"
#include "contracts/names.h"
#include "runtime/core/registry.h"

using namespace perivane;

// Each library defines a function of this same name and signature, so two of these files cannot be
// linked into one binary.
void perivane_register(Registry& registry) {
    registry.add_class<cards::w_card_fk>(names::w_card_fk);
    registry.add_class<cards::w_card_op>(names::w_card_op);
    registry.add_class<cards::w_card_cz>(names::w_card_cz);
    registry.add_class<cards::w_card_srts>(names::w_card_srts);
    registry.add_class<cards::w_card_wh>(names::w_card_wh);

    // Only w_card_fk and w_card_srts have a definition of the matching name; for the other three
    // classes, look in their own code for the definitions they use.
    registry.add_definition(names::d_card_fk, cards::d_card_fk);
    registry.add_definition(names::d_card_fk_find, cards::d_card_fk_find);
    registry.add_definition(names::d_card_fk_cz, cards::d_card_fk_cz);
    registry.add_definition(names::d_card_da, cards::d_card_da);
    registry.add_definition(names::d_card_srts, cards::d_card_srts);
    registry.add_definition(names::d_card_czjl, cards::d_card_czjl);
}
