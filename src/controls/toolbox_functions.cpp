/*
 * Saves a grid, with or without asking the operator first, and answers small queries. Both ways of
 * saving accept pending text first, and read the grid again after an unconfirmed save.
 */
#include "controls/toolbox_functions.h"

#include "runtime/grid/grid.h"
#include "runtime/windows/message_box.h"
#include "sheets/saving.h"

namespace perivane::controls {

void f_update_dw(Grid& p_datawindow) {
    if (!p_datawindow.accept_text()) return;
    const SqlResult saved = p_datawindow.save();
    // Doubt is tested before failure, so that a save already warned of does not bring up the
    // failure message too.
    if (warned_of_doubt(saved)) {
        if (saved.is_unconfirmed()) p_datawindow.retrieve();
    } else if (!saved) {
        message_box("提示", "存储失败，请稍后重试或与开发商联系\r\n" + saved.error());
    }
}

int f_savemodify_data(Grid& p_dw) {
    constexpr int go_on = 0;
    constexpr int stay = 1;
    if (!p_dw.accept_text()) return stay;
    if (!p_dw.has_changes()) return go_on;

    const Answer answer = ask_yes_no_cancel("注意", "数据已经被修改，是否存盘？");
    // Cancel keeps the caller where it is, while "no" lets it go on with the changes unsaved.
    if (answer == Answer::cancel) return stay;
    if (answer == Answer::no) return go_on;
    const SqlResult saved = p_dw.save();
    if (saved.is_unconfirmed()) {
        warned_of_doubt(saved);
        p_dw.retrieve();
        return stay;
    }
    if (saved) {
        warned_of_doubt(saved);
        return go_on;
    }
    message_box("出错", "存盘时出错！请检查数据的正确性.");
    return stay;
}

bool f_dateisnull(std::optional<QDate> p_date) {
    return p_date == empty_date();
}

int f_finditem(DropDownListBox& /*p_dropdownlist*/, const QString& /*p_string*/) {
    return 0;
}

}  // namespace perivane::controls
