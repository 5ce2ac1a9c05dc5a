/*
 * Builds a sheet with a list of cards above two lists of records, and fills the lists in two
 * stages. A search gathers conditions from the filled fields and reads the cards; picking a card
 * then reads its deposits and its charges by the card number `kh`. Derived sheets supply titles
 * and positions through `Design` and may add conditions of their own.
 */
#include "sheets/card_search_sheet.h"

#include "contracts/names.h"
#include "runtime/core/text.h"
#include "sheets/birthdays.h"
#include "sheets/query_outcome.h"

namespace perivane {
namespace {

constexpr int fields_y = 32;
constexpr int deposits_width = 1400;
constexpr int charges_offset = deposits_width + 18;

Bounds deposits_in(const Bounds& records) {
    return {records.x, records.y, deposits_width, records.height};
}

// The charges take the width that the deposits and the gap of 18 leave: of 4590 they get 4590 -
// 1418 = 3172, so both lists end at the right edge of `records`.
Bounds charges_in(const Bounds& records) {
    return {records.x + charges_offset, records.y, records.width - charges_offset, records.height};
}

/// The wildcards of LIKE keep their meaning in the text.
void add_contains(Conditions& conditions, const QString& column, const SingleLineEdit& field) {
    // A field of blanks alone sets no condition. The text "12" becomes "%12%" and so matches
    // anywhere in the column.
    const QString text = trim_blanks(field.text());
    if (!text.isEmpty()) conditions.add(column + " LIKE ?", {QString('%' + text + '%')});
}

}  // namespace

// Members are initialised in the order of their declaration in the class, not of this list. `em_1`
// must stay declared before `em_2`, whose placing uses it.
CardSearchSheet::CardSearchSheet(const Design& design)
    : SearchSheet({.window = {.title = design.title, .tag = design.tag, .bounds = {0, 0, 4645, 2596}},
                   .data_object = names::d_cx_card,
                   .list = design.cards,
                   .find_text = "查找卡片(&C)",
                   .find_button = {2790, design.find_button_y, 560}}),
      dw_2(place_grid("dw_2", names::d_card_czjl, deposits_in(design.records), 120)),
      dw_3(place_grid("dw_3", names::d_belkor_belkor_lb, charges_in(design.records), 130)),
      sle_1(place<SingleLineEdit>("sle_1", {180, fields_y, 500, line_height}, 10)),
      sle_2(place<SingleLineEdit>("sle_2", {1040, fields_y, 420, line_height}, 20)),
      em_1(place_from_date("em_1", 1660, fields_y, 30)),
      em_2(place_to_date("em_2", "st_5", em_1)) {
    place_label_before(sle_1, "st_1", "卡号");
    place_label_before(sle_2, "st_2", design.name_label);
    place_label_before(em_1, "st_3", "生日");
    fit_columns_into(dw_2);
    fit_columns_into(dw_3);
    dw_2.setAccessibleName("充值记录");
    dw_3.setAccessibleName("收费记录");

    pick_rows_of(dw_1, [this](int row) {
        const Value number = dw_1.item(row, "kh");
        // Emptied by a failed read, a list would pass for a card without deposits or charges.
        const bool deposits_read = dw_2.retrieve({number}) >= 0;
        // Read even when the deposits failed, so that this list does not go on showing the charges
        // of the card picked before.
        const bool charges_read = dw_3.retrieve({number}) >= 0;
        // One failure is passed on for each pick; when both reads fail, it is that of the
        // deposits.
        if (!deposits_read || !charges_read) query_succeeded((deposits_read ? dw_3 : dw_2).retrieval());
    });
}

void CardSearchSheet::search() {
    Conditions conditions = further_conditions();
    add_contains(conditions, "kh", sle_1);
    add_contains(conditions, "xm", sle_2);
    add_birthday_period(conditions);
    // The plus keeps the database from walking all cards in order where an index could find the few that match.
    retrieve_where(conditions, conditions.values().empty() ? "kh" : "+kh");
    report_row_count(cards_found);
}

// Without a first date the birthday is not asked about, even if a last date is filled in.
void CardSearchSheet::add_birthday_period(Conditions& conditions) {
    const QDate from = em_1.date();
    const QDate to = em_2.date();
    if (from == empty_date()) return;
    // Without a last date the period runs on by the look-ahead: from 5 March with 7 days it
    // reaches 12 March, and with 0 it is that one day.
    add_birthday_condition(conditions, from, to == empty_date() ? from.addDays(birthday_look_ahead()) : to);
}

}  // namespace perivane
