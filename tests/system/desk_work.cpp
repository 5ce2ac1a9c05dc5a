/*
 * Works the front desk's real windows up to the press that stores, and lists what each save must
 * leave behind. The functions that enter a booking go through the menu, fill in the amount and
 * return the button unpressed, so a caller can arrange a failure before clicking it. The two
 * tables pair such a step with a query, the row it must give and the boxes for success and
 * failure. Their numbers count on the records the test shop starts with, so a save is proved
 * against a fresh shop. The main window must be open and logged in.
 */
#include "system/desk_work.h"

#include "harness/front_desk_test.h"
#include "harness/search_sheets.h"

namespace perivane::test {
namespace {

// The old number is selected first so that the new one replaces it, which lets one lookup follow
// another.
void look_up(const QString& item_name, const Card& card) {
    choose_menu(item_name);
    control<QWidget>(window("w_card_op"), "sle_1").setFocus();
    press(Qt::Key_A, Qt::ControlModifier);
    type_text(card.kh + "\n\n");
}

// The kind of card picks the column: uses go into cs, yuan into je. A walk-in charge passes an
// empty Card, whose `counts` is false, and so lands in je.
QWidget& enter_amount(const QString& window_name, const QString& form, const Card& card, int amount) {
    overtype(grid_of(window_name, form), card.counts ? "cs" : "je", QString::number(amount));
    return button_of(window_name, "cb_1");
}

/// In the sheet's list `list`, deletes the first row and makes the amount of the next 70.
QWidget& correct_records(Window& sheet, const QString& list, const QString& deleting, const QString& saving) {
    // Card 1001 starts with two deposits, 1000 and 500. One is deleted and the other becomes 70,
    // so a single row of 70 remains, and one press has to store both a DELETE and an UPDATE.
    click_cell(control<Grid>(sheet, list), 1, "je");
    click(control<QWidget>(sheet, deleting));
    overtype(control<Grid>(sheet, list), "je", "70");
    return control<QWidget>(sheet, saving);
}

// Takes the active sheet instead of a window name, so it serves both maintenance windows. The
// click leaves the cursor in je of the first row, where CorrectedBalance types at once.
Window& found_by(const QString& item_name) {
    choose_menu(item_name);
    Window& sheet = *main_frame()->active_sheet();
    find(sheet);
    click_cell(control<Grid>(sheet, "dw_1"), 1, "je");
    return sheet;
}

// Kept outside the functions because `enter` is a plain function pointer, and a lambda that
// captures anything cannot become one.
const Card discount_card{"1001"};
const Card count_card{"1002", true};

constexpr Box card_issued{"提示", "发卡成功!"};
constexpr Box card_not_issued{"警告", "发卡失败! ,"};
constexpr Box topped_up{"提示", "充值成功"};
constexpr Box not_topped_up{"提示", "充值失败\r\n"};
constexpr Box charged{"提示", "收费成功"};
constexpr Box not_charged{"提示", "收费失败\r\n"};
constexpr Box saved{"提示", "成功保存"};
constexpr Box not_saved{"警告", "存储失败! ,"};

}  // namespace

// The limits on bh leave out the records that were there before. Card 1001 holds 1092, so a top-up
// of 100 gives "1192|100" and a charge of 30 gives "1062|30"; a save stored twice would give a
// second row or another balance.
const std::vector<Save>& bookings() {
    static const std::vector<Save> all{
        {"NewCard", []() -> QWidget& { return enter_new_card({"300"}, 200); },
         "SELECT card.je, sfczjl.je FROM card JOIN sfczjl USING (kh) WHERE kh = '300'", "200|200", card_issued,
         card_not_issued},
        {"TopUp", []() -> QWidget& { return enter_top_up(discount_card, 100); },
         "SELECT card.je, sfczjl.je FROM card JOIN sfczjl USING (kh) WHERE bh > 4", "1192|100", topped_up,
         not_topped_up},
        {"CardCharge", []() -> QWidget& { return enter_card_charge(discount_card, 30); },
         "SELECT card.je, sfsfgl.je FROM card JOIN sfsfgl USING (kh) WHERE bh > 3", "1062|30", charged, not_charged},
        {"CountCardCharge", []() -> QWidget& { return enter_card_charge(count_card, 2); },
         "SELECT card.cs, sfsfgl.cs FROM card JOIN sfsfgl USING (kh) WHERE bh > 3", "7|2", charged, not_charged},
        {"WalkInCharge", []() -> QWidget& { return enter_walk_in_charge(60); }, "SELECT je FROM sfptsf WHERE bh > 2",
         "60", charged, not_charged},
    };
    return all;
}

// The first three change a card's balance or its records but not both, so the books stop adding
// up. Walk-in charges belong to no card and keep the default.
const std::vector<Save>& corrections() {
    static const std::vector<Save> all{
        {"CorrectedBalance",
         []() -> QWidget& {
             Window& sheet = found_by("m_cardinfom");
             type_text("70");
             return control<QWidget>(sheet, "cb_1");
         },
         "SELECT je FROM card WHERE kh = '1001'",
         "70",
         saved,
         not_saved,
         {"UPDATE card"},
         false},
        {"CorrectedDeposits",
         []() -> QWidget& { return correct_records(found_by("m_cardinfom"), "dw_2", "cb_4", "cb_3"); },
         "SELECT je FROM sfczjl WHERE kh = '1001'",
         "70",
         saved,
         not_saved,
         {"DELETE sfczjl", "UPDATE sfczjl"},
         false},
        {"CorrectedCardCharges",
         []() -> QWidget& { return correct_records(found_by("m_cardinfom"), "dw_3", "cb_5", "cb_6"); },
         "SELECT je FROM sfsfgl WHERE kh = '1001'",
         "70",
         saved,
         not_saved,
         {"DELETE sfsfgl", "UPDATE sfsfgl"},
         false},
        {"CorrectedWalkInCharges",
         []() -> QWidget& { return correct_records(found_by("m_sfxxwh"), "dw_1", "cb_4", "cb_3"); },
         "SELECT je FROM sfptsf",
         "70",
         saved,
         not_saved,
         {"DELETE sfptsf", "UPDATE sfptsf"}},
    };
    return all;
}

std::vector<Save> all_saves() {
    std::vector<Save> saves = bookings();
    saves.insert(saves.end(), corrections().begin(), corrections().end());
    return saves;
}

// Searches the two static tables and not the copy from `all_saves`, so the returned reference
// stays valid after the call.
const Save& save_named(const QString& name) {
    for (const auto* saves : {&bookings(), &corrections()}) {
        for (const Save& save : *saves) {
            if (name == save.name) return save;
        }
    }
    throw ScriptError("no save is called " + name);
}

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

// A variable that is set but holds no whole number gives 0, not `otherwise`.
int setting(const char* variable, int otherwise) {
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : otherwise;
}

}  // namespace perivane::test
