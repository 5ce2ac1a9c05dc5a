#include "cards/maintenance_sheet.h"

#include "contracts/user_events.h"
#include "sheets/booking_rules.h"

namespace perivane::cards {

w_card_wh::w_card_wh()
    : CardSearchSheet({.title = "卡片信息维护",
                       .name_label = "姓名",
                       .find_button_y = 28,
                       .cards = {left_edge, 156, list_width, 1180},
                       .records = {left_edge, 1492, list_width, 852}}) {
    place_grid_button("cb_1", "保存卡片信息", dw_1, events::user_cunchu, 1);
    place_grid_button("cb_4", "删除充值记录", dw_2, events::user_shanchu, 2);
    place_grid_button("cb_3", "保存充值记录", dw_2, events::user_cunchu, 1);
    place_grid_button("cb_5", "删除收费记录", dw_3, events::user_shanchu, 2);
    place_grid_button("cb_6", "保存收费记录", dw_3, events::user_cunchu, 1);
    dw_1.may_save = [this] { return keeps_booking_rules(dw_1, card_rules); };
    dw_2.may_save = [this] { return keeps_booking_rules(dw_2, deposit_rules); };
    dw_3.may_save = [this] { return keeps_booking_rules(dw_3, charge_rules); };
}

}  // namespace perivane::cards
