/*
 * Turns a card number into a charge form whose open fields depend on the kind of card. The hidden
 * dw_2 holds the card and dw_1 the charge, and proposal() and wf_findcard both go by the kind of
 * card that dw_2 holds.
 */
#include "charging/card_charge_window.h"

#include "charging/card_charge.h"
#include "contracts/codes.h"
#include "contracts/globals.h"
#include "contracts/names.h"

namespace perivane::charging {

w_belkor_vipsf::w_belkor_vipsf()
    : ChargeWindow({.title = "VIP卡收费", .bounds = {0, 0, 1275, 1776}, .trim = Trim::minimize_box, .hidden = true},
                   names::d_belkor_vipsf, "收费") {
    dw_2.hide();
}

void w_belkor_vipsf::wf_findcard(const QString& optype) {
    dw_1.reset();  // first, so that nothing of the previous card is left, whatever the number leads to
    if (dw_2.retrieve({optype}) < 1) return;

    // This must come before the set_item calls: it clears the form and inserts the row 1 that they
    // write to.
    start_charge();
    // charge_card later takes the card number from the form, not from dw_2.
    dw_1.set_item(1, "kh", dw_2.item(1, "kh"));
    dw_1.apply(is_count_card() ? "je.protect=1 cs.protect=0" : "je.protect=0 cs.protect=1");
    if (is_count_card()) dw_1.set_item(1, "cs", 1);
}

Commissions w_belkor_vipsf::proposal() {
    return is_count_card() ? commissions_for_uses(sqlca(), service())
                           : commissions_for_money(sqlca(), Customer::card_holder, service(), amount());
}

SqlResult w_belkor_vipsf::store() {
    return charge_card(sqlca(), dw_1);
}

// Reads row 1 of dw_2, so a card must have been found first.
bool w_belkor_vipsf::is_count_card() const {
    return dw_2.item(1, "kplx").text() == codes::count_card;
}

}  // namespace perivane::charging
