#include "cards/issue_sheet.h"

#include "cards/bookings.h"
#include "contracts/codes.h"
#include "contracts/globals.h"
#include "contracts/toolbar_codes.h"
#include "contracts/user_events.h"
#include "runtime/windows/message_box.h"
#include "sheets/booking_rules.h"
#include "sheets/saving.h"

namespace perivane::cards {

w_card_fk::w_card_fk()
    : DataSheet({.title = "发卡", .tag = "如何给VIP客户发卡", .bounds = {0, 0, 3355, 1852}},
                toolbar::codes({toolbar::add, toolbar::save})) {
    cb_1.on_clicked = [this] { store_and_start_next(); };
    dw_2.on(events::user_tianjia, [this] { cb_1.on_clicked(); });
    dw_2.on(events::user_cunchu, [this] { store(); });
    dw_2.on_editchanged = [this](int /*row*/, const QString& column, const QString& /*data*/) {
        if (column == "kh") narrow_list();
    };
}

void w_card_fk::start() {
    move_to(0, 0);
    dw_1.retrieve();
    start_card();
}

bool w_card_fk::on_closequery() {
    return dw_2.item(1, "kh").is_null() || save_before_closing(dw_2, [this] { return store(); });
}

bool w_card_fk::store() {
    if (!dw_2.accept_text()) return false;
    if (!dw_2.has_changes()) return true;
    if (!keeps_booking_rules(dw_2, card_rules)) return false;
    // Looked up before, as after a failed commit the card may be there because it is this one.
    const Value number = dw_2.item(1, "kh");
    const bool number_is_taken = dw_2.is_new_row(1) && sqlca().select_row("SELECT 1 FROM card WHERE kh = ?", {number});
    const SqlResult issued = issue_card(sqlca(), dw_2);
    if (issued.is_unconfirmed()) {
        // The list read again shows whether the card is there; the form is not ready to issue it a second time.
        warned_of_doubt(issued);
        start_card();
        dw_1.retrieve();
        return false;
    }
    if (!issued) {
        tell_failed_issue(issued, number.text().isEmpty() ? NumberFault::empty
                                  : number_is_taken       ? NumberFault::taken
                                                          : NumberFault::none);
        return false;
    }
    // The next customer's card, typed over this one, would take its place and its money.
    dw_2.apply("kh.protect=1");
    if (!warned_of_doubt(issued)) message_box("提示", "发卡成功!\r\n卡号：" + dw_2.item(1, "kh").text());
    return true;
}

void w_card_fk::tell_failed_issue(const SqlResult& failure, NumberFault fault) {
    constexpr auto failed_issue = "发卡失败! ,请检查输入的卡号是不是已经存在";
    // Told of a full disk or a lock, the cashier would look for a card that is not there.
    switch (fault) {
        case NumberFault::empty: message_box("警告", "发卡失败! ,卡号是空的，请输入卡号"); break;
        case NumberFault::taken: message_box("警告", failed_issue); break;
        case NumberFault::none: message_box("警告", failed_issue + ("\r\n" + failure.error())); break;
    }
    // The box sends the operator to the card number: the cursor waits there.
    if (fault != NumberFault::none) dw_2.set_column("kh");
    dw_2.set_focus();
}

void w_card_fk::store_and_start_next() {
    if (!store()) return;
    start_card();
    dw_1.retrieve();
}

void w_card_fk::start_card() {
    dw_2.reset();
    dw_2.apply("kh.protect=0");
    dw_2.set_item(dw_2.insert_row(), "sfytc", codes::settled_at_month_end);
    dw_2.set_column("kh");
    dw_2.set_focus();
}

void w_card_fk::narrow_list() {
    dw_2.accept_text();
    dw_1.set_filter([beginning = dw_2.item(1, "kh").text()](const Row& card) {
        return card["kh"].text().startsWith(beginning, Qt::CaseInsensitive);
    });
}

}  // namespace perivane::cards
