#include "cards/top_up_window.h"

#include "cards/bookings.h"
#include "contracts/globals.h"
#include "contracts/toolbar_codes.h"
#include "contracts/user_events.h"
#include "runtime/core/clock.h"
#include "sheets/booking_rules.h"
#include "sheets/query_outcome.h"
#include "sheets/saving.h"

namespace perivane::cards {

w_card_cz::w_card_cz()
    : DataSheet({.title = "卡片充值", .bounds = {0, 0, 2894, 1284}, .trim = Trim::minimize_box},
                toolbar::codes({toolbar::save, toolbar::abandon})) {
    cb_1.on_clicked = [this] { store(); };
    // By way of the button, whose script is not entered again while it waits in a box.
    dw_2.on(events::user_cunchu, [this] { cb_1.on_clicked(); });
    dw_2.on(events::user_fangqi, [this] {
        start_entry();
        appear();  // the click on the toolbar has taken the keyboard to the frame
    });
}

void w_card_cz::wf_findcard(const QString& optype) {
    is_optype = optype;
    start_entry();
}

void w_card_cz::start_entry() {
    const int found = dw_2.retrieve({is_optype});
    if (found < 0) query_succeeded(dw_2.retrieval());  // an empty form would pass for a number without a card
    if (found < 1) return;
    dw_2.set_item(1, "je", {});
    dw_2.set_item(1, "cs", {});
    dw_2.set_item(1, "jkrq", today());
    dw_2.set_focus();
}

void w_card_cz::store() {
    if (!dw_2.accept_text() || !keeps_booking_rules(dw_2, card_rules, CheckedRows::all)) return;
    // After a top-up that may be stored, the lookup shows what the card holds, and nothing is ready to be stored again.
    const bool stored_or_maybe = dw_2.row_count() == 0 || tell_outcome(top_up(sqlca(), deposit_on(dw_2)), "充值成功",
                                                                       "充值失败") != Told::not_stored;
    if (!stored_or_maybe) return;
    refresh_card_lookup();
    close_window();
}

}  // namespace perivane::cards
