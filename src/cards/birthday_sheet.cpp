/*
 * Searches for cards by nearness of the holder's birthday: opening the sheet fills in the number
 * of days from the globals and searches at once, and the button searches again with the number
 * then typed.
 */
#include "cards/birthday_sheet.h"

#include "contracts/globals.h"
#include "runtime/windows/message_box.h"
#include "sheets/booking_rules.h"
#include "sheets/query_outcome.h"
#include "sheets/saving.h"

namespace perivane::cards {

w_card_srts::w_card_srts() : DataSheet({.title = "过生日客户查询", .bounds = {0, 0, 4626, 2316}}, "") {
    place_label("st_1", "天内过生日的客户", {923, 28, 585, 64});
    cb_2.on_clicked = [this] { search(); };
    // Without its issue date a card's commission would drop out of every dated statistic.
    dw_2.may_save = [this] { return keeps_booking_rules(dw_2, card_rules); };
}

void w_card_srts::start() {
    move_to(0, 0);
    em_1.set_text(Value(globals().g_i_srjg).text());
    search();
}

bool w_card_srts::on_closequery() {
    return save_before_closing(dw_2);
}

void w_card_srts::search() {
    // Takes in the cell still being edited; if that is refused, the list is not read again.
    if (!dw_2.accept_text()) return;
    const Hourglass hourglass;
    dw_2.retrieve({em_1.number()});
    query_succeeded(dw_2.retrieval());
}

}  // namespace perivane::cards
