/*
 * Extends the card search with a range of issue dates and an issuer. `start` fills the list of
 * issuers from the hidden grid `dw_4`, and `further_conditions` turns the three fields into SQL
 * conditions for the search.
 */
#include "queries/card_query_sheet.h"

#include "contracts/names.h"
#include "runtime/core/text.h"
#include "runtime/drawing/fonts.h"
#include "sheets/period.h"

namespace perivane::queries {
namespace {

constexpr int second_row_y = 148;

}  // namespace

// `em_3` is placed with the help of `em_4`, and members are initialised in the order of their
// declaration, so `em_4` must stay declared first.
w_card_cx::w_card_cx()
    : CardSearchSheet({.title = "卡片信息查询",
                       .tag = "如何查看VIP卡信息、存钱和消费记录",
                       .name_label = "持卡人姓名",
                       .find_button_y = 86,
                       .cards = {left_edge, 268, list_width, 1260},
                       .records = {left_edge, 1548, list_width, 930}}),
      em_4(place_from_date("em_4", 390, second_row_y, 40)),
      em_3(place_to_date("em_3", "st_6", em_4)),
      ddplb_1(place<DropDownPictureListBox>("ddplb_1", {1850, second_row_y, 480, line_height}, 50)),
      dw_4(place_plain_grid("dw_4", names::d_pop_gzyy, {}, 0)) {
    place_label_before(em_4, "st_7", "发卡日期");
    place_label_before(ddplb_1, "st_4", "发卡人姓名");
    cb_2.setFont(make_font(standard_face, 9, QFont::Bold));
    for (Grid* list : {&dw_1, &dw_2, &dw_3}) list->apply("DataWindow.ReadOnly=Yes");
    dw_4.hide();
    // A failure to read the staff names shows no error box; the list of issuers is merely one way
    // to narrow the search.
    dw_4.on_dberror = [](const SqlResult& /*failure*/) { return ErrorBox::suppress; };
}

void w_card_cx::start() {
    CardSearchSheet::start();
    dw_4.retrieve();
    for (int row = 1; row <= dw_4.row_count(); ++row) ddplb_1.add_item(dw_4.item(row, "rrxm").text());
}

Conditions w_card_cx::further_conditions() {
    Conditions conditions = Period{em_4.date(), em_3.date()}.covering("jkrq");
    // A blank issuer adds no condition, so cards from all issuers match. The name is passed as a
    // value, not put into the SQL text.
    if (const QString issuer = trim_blanks(ddplb_1.text()); !issuer.isEmpty()) conditions.add("jkr = ?", {issuer});
    return conditions;
}

}  // namespace perivane::queries
