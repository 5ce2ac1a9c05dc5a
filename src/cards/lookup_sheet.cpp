#include "cards/lookup_sheet.h"

#include <QGuiApplication>

#include "cards/bookings.h"
#include "contracts/globals.h"
#include "contracts/main_menu.h"
#include "contracts/names.h"
#include "contracts/user_events.h"
#include "runtime/drawing/fonts.h"
#include "runtime/windows/message_box.h"
#include "sheets/booking_rules.h"
#include "sheets/query_outcome.h"
#include "sheets/saving.h"

namespace perivane::cards {
namespace {

constexpr auto top_up_mode = "cz";
constexpr auto charge_mode = "belkor";

constexpr int full_width = 3634;
constexpr int width_beside_charge = 3384;
/// From the sheet's top right corner to the charge window.
constexpr QPoint charge_offset(5, 180);

}  // namespace

w_card_op::w_card_op() : DataSheet({.title = "发卡", .bounds = {0, 0, full_width, 2448}}, "") {
    place<Line>("ln_1", {5, 1068, 3611, 7}, 0, QColor(128, 128, 0));
    sle_1.setFont(make_font("Arial", 12));
    sle_1.setAccessibleName("卡号");
    dw_1.set_title("充值记录");
    dw_3.set_title("收费记录", true);
    // A refused save leaves what was typed on the form, which may be one card's number over another's holder.
    st_1.set_text_colour(Qt::red);
    st_1.setVisible(false);

    sle_1.on_getfocus = [this] {
        sle_1.selectAll();
        // A click that brings the focus goes on to place the cursor, which ends the selection.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) post_call([this] { sle_1.selectAll(); });
    };
    cb_2.on_clicked = [this] {
        if (dw_2.accept_text()) search();
    };
    cb_1.on_clicked = [this] { hand_card_to(names::w_card_cz); };
    cb_3.on_clicked = [this] { launch_charge(); };
    dw_2.on(events::user_cunchu, [this] { store(); });
}

void w_card_op::wf_setoptype(const QString& optype) {
    is_optype = optype;
    cb_1.setVisible(optype == top_up_mode);
    cb_3.setVisible(optype == charge_mode);
    if (optype == top_up_mode) {
        set_title("充值");
        set_tag("VIP卡中没钱了如何处理");
    } else if (optype == charge_mode) {
        set_title("VIP卡客户收费");
        set_tag("VIP客户如何收费");
    }
}

// Nothing that is being typed may stop this search: the sheet would go on showing the old balance.
void w_card_op::wf_refresh() {
    search();
    select_number();
}

void w_card_op::start() {
    move_to(0, 0);
    sle_1.set_focus();
}

void w_card_op::on_activate() {
    set_width(full_width);
    DataSheet::on_activate();
}

bool w_card_op::on_closequery() {
    return save_before_closing(dw_2, [this] { return store(); });
}

bool w_card_op::on_key(const QKeyEvent& key) {
    if (!is_enter(key) || (!sle_1.has_focus() && !cb_2.has_focus())) return false;

    PictureButton* next = nullptr;
    if (sle_1.has_focus()) {
        next = &cb_2;
    } else if (is_optype == top_up_mode) {
        next = &cb_1;
    } else if (is_optype == charge_mode) {
        next = &cb_3;
    }
    if (next) {
        next->set_focus();
        next->on_clicked();
    }
    return true;
}

void w_card_op::search() {
    const Values number{sle_1.text()};
    dw_2.retrieve(number);
    st_1.setVisible(false);
    if (!query_succeeded(dw_2.retrieval())) return select_number();
    if (dw_2.row_count() == 0) {
        message_box("提示", "没有此编号的卡片\r\n可点击菜单【vip卡管理 / 发卡】发放vip卡片");
        return select_number();
    }
    // Emptied by a failed read, a list would pass for a card without deposits or charges.
    const bool deposits_read = dw_1.retrieve(number) >= 0;
    const bool charges_read = dw_3.retrieve(number) >= 0;
    if (!deposits_read || !charges_read) query_succeeded((deposits_read ? dw_3 : dw_1).retrieval());
}

void w_card_op::select_number() {
    sle_1.set_focus();
    sle_1.selectAll();
}

Window* w_card_op::hand_card_to(const QString& window_name) {
    if (!dw_2.accept_text()) return nullptr;
    if (dw_2.row_count() == 0) {
        message_box("提示", "请首先查找卡片");
        return nullptr;
    }
    Window* receiver = open_window(window_name);
    if (receiver) dynamic_cast<CardReceiver&>(*receiver).wf_findcard(sle_1.text());
    return receiver;
}

void w_card_op::launch_charge() {
    Window* charge = hand_card_to(names::w_belkor_vipsf);
    if (!charge) return;
    set_width(width_beside_charge);
    charge->move_to(width_beside_charge + charge_offset.x(), main_frame()->workspace_y() + charge_offset.y());
    charge->appear();
}

bool w_card_op::store() {
    if (!dw_2.accept_text()) return false;
    if (!keeps_booking_rules(dw_2, card_rules)) {
        st_1.setVisible(true);
        return false;
    }
    const SqlResult saved = save_card(sqlca(), dw_2);
    if (saved.is_unconfirmed()) {
        warned_of_doubt(saved);
        search();  // the card as it is stored, and no edit ready to be stored a second time
        return false;
    }
    if (saved) {
        warned_of_doubt(saved);
        return true;
    }
    warn_of_failed_save();
    st_1.setVisible(true);
    return false;
}

}  // namespace perivane::cards
