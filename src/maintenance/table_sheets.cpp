/*
 * Edits whole tables, each in a single grid. TableSheet places the grid, loads it and guards
 * closing; the derived classes supply only title, size, toolbar commands, definition and, where
 * needed, a check before saving.
 */
#include "maintenance/table_sheets.h"

#include "contracts/functions.h"
#include "contracts/names.h"
#include "contracts/toolbar_codes.h"
#include "sheets/booking_rules.h"
#include "sheets/saving.h"

namespace perivane::maintenance {

TableSheet::TableSheet(const WindowDesign& design, const QString& commands, const QString& data_object,
                       const Bounds& grid)
    : DataSheet(design, commands), dw_2(place_grid("dw_2", data_object, grid, 10)) {}

void TableSheet::start() {
    f_center(*this);
    // Keeps the horizontal place that f_center found and moves the sheet to the top; in the other
    // order the zero could be lost.
    move_to(bounds().x, 0);
    dw_2.retrieve();
}

bool TableSheet::on_closequery() {
    // The result decides whether the window may close.
    return save_before_closing(dw_2);
}

// Without the add and erase commands, the set of parameters stays fixed.
w_dravenn_cssz::w_dravenn_cssz()
    : TableSheet({.title = "系统参数设定", .bounds = {0, 0, 2272, 1260}},
                 toolbar::codes({toolbar::save, toolbar::abandon}), names::d_dravenn_cssz, {5, 16, 2203, 1096}) {}

w_dravenn_gzyy::w_dravenn_gzyy()
    : TableSheet({.title = "工作人员维护", .bounds = {0, 0, 2190, 1532}},
                 toolbar::codes({toolbar::add, toolbar::erase, toolbar::save, toolbar::abandon}), names::d_dravenn_gzyy,
                 {5, 16, 1742, 1356}) {
    place_label("st_1", "增加了员工信息，就可以在收费时选择美发师和美发助理，并记录提成金额。", {1783, 28, 357, 664});
    // A name that a charge cannot store would be offered in every charge, and every charge would then fail.
    dw_2.may_save = [this] { return keeps_name_length(dw_2, "rrxm", longest_charged_name); };
}

w_dravenn_fwxx::w_dravenn_fwxx()
    : TableSheet({.title = "服务项目维护", .bounds = {0, 0, 1559, 1540}},
                 toolbar::codes({toolbar::add, toolbar::erase, toolbar::save, toolbar::abandon}), names::d_dravenn_fwxm,
                 {5, 16, 1051, 1356}) {
    place_label("st_1", "增加了服务项目，就可以在收费时选择。", {1074, 16, 393, 664});
    // The same limit as for staff names, here on the service item.
    dw_2.may_save = [this] { return keeps_name_length(dw_2, "fwxm", longest_charged_name); };
}

}  // namespace perivane::maintenance
