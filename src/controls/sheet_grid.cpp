/*
 * Binds the sheet's user events, Enter and heading clicks to the grid's operations. Sorting keeps
 * its state in two places: the last column in `i_str_oldcol`, and the direction in the file name
 * of the arrow picture `p_sort`.
 */
#include "controls/sheet_grid.h"

#include "contracts/user_events.h"
#include "runtime/windows/message_box.h"
#include "sheets/saving.h"

namespace perivane::controls {
namespace {

const QString arrow_up = R"(.\sysbmp\up.bmp)";
const QString arrow_down = R"(.\sysbmp\down.bmp)";
constexpr int arrow_inset = 70;

}  // namespace

u_datawindow::u_datawindow() {
    on(events::user_tianjia, [this] { add_row(); });
    on(events::user_shanchu, [this] { delete_current_row(); });
    on(events::user_cunchu, [this] { save_changes(); });
    on(events::user_fangqi, [this] { retrieve(); });
    on_enter = [this] { move_on(); };
    on_dberror = [](const SqlResult& /*failure*/) { return ErrorBox::suppress; };
    on_clicked = [this](const GridClick& click) { sort_by_heading(click); };
}

void u_datawindow::add_row() {
    if (!accept_text()) return;
    scroll_to_row(insert_row());
    set_column(1);
    set_focus();
}

void u_datawindow::delete_current_row() {
    // An empty grid stays silent; the message appears only when there are rows and the deletion
    // fails.
    if (row_count() > 0 && !delete_row(current_row())) message_box("提示信息", "请选择将要删除的数据行!");
}

void u_datawindow::save_changes() {
    // Pending text is accepted first, so that the last edit counts as a change. `may_save` is
    // asked only when there is something to write.
    if (!accept_text() || !has_changes() || (may_save && !may_save())) return;
    save_or_warn(*this, "成功保存", tell_failure);
}

void u_datawindow::sort_by_heading(const GridClick& click) {
    const QString& heading = click.object;
    if (click.row != 0 || describe(heading + ".band") != "header" || describe(heading + ".text") == "!") return;
    select_row(0, false);

    // The last two characters of the heading's name are cut off: `price_t` sorts by `price`.
    const QString column = heading.left(heading.size() - 2);
    // The first click on a heading sorts upwards, the second finds the up arrow and sorts
    // downwards, and the third finds the down arrow and sorts upwards again.
    const bool descending = column == i_str_oldcol && describe("p_sort.filename") == arrow_up;
    if (column == i_str_oldcol) {
        apply("p_sort.filename='" + (descending ? arrow_down : arrow_up) + "'");
    } else {
        i_str_oldcol = column;
        const int x = describe_number(heading + ".x") + describe_number(heading + ".width") - arrow_inset;
        // The former heading's arrow goes first, because the new one takes the same name.
        if (definition().layout.find("p_sort")) apply("destroy p_sort");
        apply(QString(R"(create bitmap(band=foreground filename="%1" x="%2" y="17" height="65" width="65" )"
                      R"(border="0" name=p_sort visible="1"))")
                  .arg(arrow_up)
                  .arg(x));
    }
    if (set_sort(column + (descending ? " D" : " A"))) sort();
}

}  // namespace perivane::controls
