#include "system/desk_work.h"

#include "harness/front_desk_test.h"

namespace perivane::test {
namespace {

void look_up(const QString& item_name, const Card& card) {
    choose_menu(item_name);
    control<QWidget>(window("w_card_op"), "sle_1").setFocus();
    press(Qt::Key_A, Qt::ControlModifier);
    type_text(card.kh + "\n\n");
}

QWidget& enter_amount(const QString& window_name, const QString& form, const Card& card, int amount) {
    overtype(grid_of(window_name, form), card.counts ? "cs" : "je", QString::number(amount));
    return button_of(window_name, "cb_1");
}

}  // namespace

QWidget& enter_new_card(const Card& card, int amount) {
    choose_menu("m_madecard");
    type_text(card.kh + (card.counts ? "\n" : "\n打\n"));
    return enter_amount("w_card_fk", "dw_2", card, amount);
}

QWidget& enter_top_up(const Card& card, int amount) {
    look_up("m_addmony", card);
    return enter_amount("w_card_cz", "dw_2", card, amount);
}

QWidget& enter_card_charge(const Card& card, int amount) {
    look_up("m_vipcardmony", card);
    return enter_amount("w_belkor_vipsf", "dw_1", card, amount);
}

QWidget& enter_walk_in_charge(int amount) {
    choose_menu("m_ptkhsf");
    return enter_amount("w_belkor_ptsf", "dw_1", {}, amount);
}

int setting(const char* variable, int otherwise) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : otherwise;
}

}  // namespace perivane::test
