/*
 * Shows which menu names the chosen account has and lacks, and stores the list of those it has. A
 * change of row in the grid refills both lists from the database, the buttons move names between
 * the lists only, and nothing is written until the grid receives its save event. The flag
 * `is_grants_read` ties reading to storing: it is set only after a complete read.
 */
#include "rights/rights_lists_sheet.h"

#include "contracts/functions.h"
#include "contracts/globals.h"
#include "contracts/toolbar_codes.h"
#include "contracts/user_events.h"
#include "runtime/drawing/fonts.h"
#include "runtime/windows/message_box.h"
#include "sheets/saving.h"

namespace perivane::rights {
namespace {

/// Which names a button moves from one list to the other.
enum class Names { selected, all };

void move_names(Names which, ListBox& from, ListBox& to) {
    // Which ones is settled first, since taking an item out may select its neighbour.
    std::vector<int> moving;
    for (int item = 1; item <= from.total_items(); ++item) {
        if (which == Names::all || from.is_selected(item)) moving.push_back(item);
    }
    // The texts are copied while the numbers still fit, and the items are then deleted from the
    // back. With items 1 and 3 of three chosen, 3 goes before 1; the other way round, the old item
    // 3 would have become 2.
    for (const int item : moving) to.add_item(from.text(item));
    for (; !moving.empty(); moving.pop_back()) from.delete_item(moving.back());
}

}  // namespace

w_qxsz::w_qxsz() : ShopWindow({.title = "设置权限", .bounds = {59, 64, 4681, 2660}}) {
    for (ListBox* list : {&lb_1, &lb_2}) list->setFont(make_font("Arial", 12));

    // Moves that have not been stored are lost here, since another row refills both lists.
    dw_1.on_rowfocuschanged = [this](int currentrow) { show_grants(currentrow); };
    dw_1.on(events::user_cunchu, [this] { store_grants(); });
    cb_1.on_clicked = [this] { move_names(Names::selected, lb_1, lb_2); };
    cb_2.on_clicked = [this] { move_names(Names::selected, lb_2, lb_1); };
    cb_3.on_clicked = [this] { move_names(Names::all, lb_1, lb_2); };
    cb_4.on_clicked = [this] { move_names(Names::all, lb_2, lb_1); };
}

void w_qxsz::on_activate() {
    activemenu(toolbar::codes({toolbar::save}), &dw_1);
}

void w_qxsz::on_close() {
    closebutton();
}

void w_qxsz::show_grants(int row) {
    lb_1.clear();
    lb_2.clear();
    is_grants_read = false;
    if (!dw_1.has_row(row)) return;

    // The query yields each menu name with 1 when its item is among the account's grants and 0
    // when not. One pass therefore fills both lists, each in the order of `menulist`.
    const Selection names = sqlca().select(
        "SELECT menuname, menuitem IN (SELECT menuitem FROM menu_user WHERE userid = ?) FROM menulist ORDER BY rowid",
        {dw_1.item(row, "zybh")});
    for (const Values& name : names.rows) {
        const bool granted = name[1].integer() != 0;
        (granted ? lb_2 : lb_1).add_item(name[0].text());
    }
    is_grants_read = static_cast<bool>(names.result);
    // Untold, the operator would take the empty lists for the account's grants, and store them.
    if (!is_grants_read) message_box("数据库错误", names.result.error(), BoxIcon::exclamation);
}

void w_qxsz::store_grants() {
    if (dw_1.current_row() == 0) return;
    if (!is_grants_read) return warn_of_failed_save();
    const Value account = dw_1.item(dw_1.current_row(), "zybh");

    // The old grants are deleted and the whole right-hand list is inserted anew. The loop stops at
    // the first failure, and returning that result undoes the deletion too, so the account keeps
    // its former grants.
    const SqlResult stored = sqlca().atomically([&] {
        SqlResult result = sqlca().execute("DELETE FROM menu_user WHERE userid = ?", {account});
        for (int item = 1; result && item <= lb_2.total_items(); ++item) {
            // The lists hold names only, so the item is looked up again by name. A name no longer
            // in `menulist` inserts nothing and still counts as success.
            result = sqlca().execute(
                "INSERT INTO menu_user (userid, menuitem) SELECT ?, menuitem FROM menulist WHERE menuname = ?",
                {account, lb_2.text(item)});
        }
        return result;
    });
    // The doubtful outcome is handled first, so that it is not reported a second time as a plain
    // failure.
    if (!warned_of_doubt(stored) && !stored) warn_of_failed_save();
    if (stored.is_unconfirmed()) show_grants(dw_1.current_row());  // as stored, whichever that is
}

}  // namespace perivane::rights
