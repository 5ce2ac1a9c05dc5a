#include "cards/maintenance_sheet.h"

#include "contracts/globals.h"
#include "contracts/user_events.h"
#include "runtime/windows/message_box.h"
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
    dw_1.tell_failure = [this](const SqlResult& failure) { return told_of_changed_card(failure); };
    dw_2.may_save = [this] { return keeps_booking_rules(dw_2, deposit_rules); };
    dw_3.may_save = [this] { return keeps_booking_rules(dw_3, charge_rules); };
}

/// A card whose money or uses are written must hold them as the list read them: a top-up or a charge since would be
/// lost. Such a card, or one deleted since, makes the save find no row.
bool w_card_wh::told_of_changed_card(const SqlResult& failure) {
    if (failure.code() != SqlResult::no_row) return false;
    QString changed;
    for (int row = 1; row <= dw_1.row_count() && changed.isEmpty(); ++row) {
        if (dw_1.is_new_row(row)) continue;
        const SelectedRow as_read = sqlca().select_row(
            "SELECT count(*) FROM card WHERE kh = ? AND je IS ? AND cs IS ?",
            {dw_1.original_item(row, "kh"), dw_1.original_item(row, "je"), dw_1.original_item(row, "cs")});
        if (as_read && as_read[0].integer() == 0) changed = dw_1.original_item(row, "kh").text();
    }
    message_box("警告",
                QString("存储失败! ,卡片%1在列表读出之后已经改变（例如有了新的充值或收费），本次修改没有存储。\r\n"
                        "请重新查找卡片后再修改。")
                    .arg(changed.isEmpty() ? QString() : " " + changed + " "));
    return true;
}

}  // namespace perivane::cards
