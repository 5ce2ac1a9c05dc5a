/*
 * Lists the walk-in charges of a period for correction and checks them before they are saved.
 * search() fills dw_1 with the rows whose sfrq lies in the period; the two buttons send their
 * events to that grid, and may_save decides whether its changes may be stored.
 */
#include "charging/walk_in_maintenance_sheet.h"

#include "charging/definitions.h"
#include "contracts/names.h"
#include "contracts/user_events.h"
#include "sheets/booking_rules.h"
#include "sheets/fields.h"
#include "sheets/page_margins.h"

namespace perivane::charging {
namespace {

/// Whether every text typed fits its column, so that one too long is refused with its field named.
bool keeps_text_lengths(Grid& grid) {
    // The limits come from the grid's own definition: 20 for fwxm and 10 for mfsmz, while a length
    // of 0 means nothing to check. all_of stops at the first text that is too long, so later
    // columns are not checked in that pass.
    return std::ranges::all_of(grid.definition().columns, [&](const Column& column) {
        return column.type.length == 0 || keeps_name_length(grid, column.name, column.type.length);
    });
}

}  // namespace

Definition d_belkor_ptsf_wh() {
    // bh comes along without a field in the layout, because the rows are written back by it.
    Definition list = walk_in_rows();
    list.layout = list_layout({
        plain_date_field("sfrq", "收费日期", 535, 10),
        {.name = "fwxm", .heading = "服务项目", .width = 416, .tab = 20},
        {.name = "je", .heading = "收取金额", .width = 421, .tab = 30},
        {.name = "mfstc", .heading = "美发师提成", .width = 562, .tab = 40},
        {.name = "mfzltc", .heading = "美发助理提成", .width = 576, .tab = 50},
        {.name = "mfsmz", .heading = "美发师", .width = 407, .tab = 60},
        {.name = "mfzlmz", .heading = "美发助理", .width = 439, .tab = 70},
        settlement_field(530, 80),
    });
    list.print = printed(PrintSettings::landscape, 30);
    return list;
}

w_ptsf_wh::w_ptsf_wh()
    : PeriodSheet({.title = "普通收费信息维护", .bounds = {0, 0, 4197, 2748}}, names::d_belkor_ptsf_wh,
                  {18, 156, 4142, 2330}) {
    place_grid_button("cb_4", "删除收费记录", dw_1, events::user_shanchu, 2);
    place_grid_button("cb_3", "保存收费记录", dw_1, events::user_cunchu, 1);
    // The lengths are checked first; the booking rules run only when all texts fit.
    dw_1.may_save = [this] { return keeps_text_lengths(dw_1) && keeps_booking_rules(dw_1, charge_rules); };
}

void w_ptsf_wh::search() {
    retrieve_where(period().covering("sfrq"));
    report_row_count(charges_found);
}

}  // namespace perivane::charging
