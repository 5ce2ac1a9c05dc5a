/*
 * Builds a tick tree from the function menu, shows in it the stored rights of the account chosen
 * in the grid, and writes the ticks back on the grid's save event. Each tree item carries the menu
 * item's name as its data, and the same name stands in `item_class` of `user_menu`; this is how
 * rows and tree items find each other. Showing goes from the database through `ds_menu` to the
 * tree, while storing reads the tree directly. The flag `is_rights_read` keeps a tree that could
 * not be filled from being stored.
 */
#include "rights/rights_sheet.h"

#include <QFontMetrics>
#include <array>

#include "contracts/codes.h"
#include "contracts/functions.h"
#include "contracts/globals.h"
#include "contracts/toolbar_codes.h"
#include "contracts/user_events.h"
#include "rights/steps.h"
#include "runtime/core/profile.h"
#include "runtime/drawing/fonts.h"
#include "runtime/drawing/units.h"
#include "runtime/windows/message_box.h"
#include "sheets/menu_rights.h"
#include "sheets/saving.h"

namespace perivane::rights {
namespace {

constexpr QColor tree_text{128, 0, 0};
constexpr QColor tree_back{228, 218, 223};

/// The root is inserted first, and stands for no right.
constexpr int root_handle = 1;

/// All that lies below `parent`, each item before its children.
std::vector<int> items_below(const TreeView& tree, int parent) {
    std::vector<int> handles;
    for (const int child : tree.children_of(parent)) {
        handles.push_back(child);
        // The child's whole branch follows it before the next child. If 1 has the children 2 and
        // 4, and 2 has the child 3, the result for 1 is 2, 3, 4.
        std::ranges::copy(items_below(tree, child), std::back_inserter(handles));
    }
    return handles;
}

}  // namespace

w_szqx::w_szqx() : ShopWindow({.title = "权限管理", .bounds = {0, 0, 4600, 2330}, .trim = Trim::minimize_box}) {
    place<GroupBox>("gb_1", {1079, 52, 1738, 2148}, 0);
    place_instructions();

    tv_1.setFont(make_font(standard_face, 10));
    tv_1.set_text_colour(tree_text);
    tv_1.set_back_colour(tree_back);
    tv_1.set_pictures({"Menu5!", "Menu5!"}, Qt::lightGray);
    // The files' names mislead: the first is the empty box, the second the tick.
    tv_1.set_state_pictures({R"(.\sysbmp\yes.bmp)", R"(.\sysbmp\no.bmp)"}, Qt::white);

    dw_1.on_rowfocuschanged = [this](int currentrow) { show_rights(currentrow); };
    dw_1.on(events::user_cunchu, [this] { store_rights(); });
    dw_1.on(events::user_qian, [this] { take_step(*this, "m_zhgl", "上一步工作是<账户管理>"); });
}

void w_szqx::place_instructions() {
    /// A label of the instructions, and how many lines its text takes.
    struct Instruction {
        const char* name;
        const char* text;
        int lines;
    };
    // The number of lines is not measured but stated by hand, so it must be adjusted when a text,
    // the font or the width of the labels changes.
    constexpr std::array instructions{
        Instruction{"st_2", "说明：", 1},
        Instruction{"st_3", R"(（1）画 "V" 号的菜单是指定用户能够操作的功能)", 1},
        Instruction{"st_4", "（2）设置权限时，如果计划给某一用户对指定的界面有操作权限，请在相应的菜单点击", 2},
        Instruction{"st_5", "（3）设完权限后注意点击工具条中的存储按钮", 1},
        Instruction{"st_6", "（4）系统默认的超级管理员的编号为sys", 1},
    };
    const QFont font = make_font("Arial", 12);
    // As high as the lines are, so that the gaps between the instructions look alike.
    const int line_height = units_down(QFontMetrics(font).lineSpacing());
    constexpr int gap = 64;

    Bounds bounds{2880, 88, 1680, 0};
    for (const Instruction& instruction : instructions) {
        // Each label starts where the one before ended. If a line took 60 units and the slack 8,
        // the first label would run from 88 to 156, and the second would start at 220.
        bounds.height = instruction.lines * line_height + units_down(2);
        StaticText& label = place_label(instruction.name, instruction.text, bounds);
        label.setFont(font);
        label.set_text_colour(Qt::blue);
        bounds.y = bounds.bottom() + gap;
    }
}

void w_szqx::on_open() {
    // The order matters: `get_menu` consults the excluded names, `ds_menu` needs its transaction
    // before any account is shown, and the tree must be complete before the grid's first row calls
    // for its rights.
    is_nomenustr = profile_string("nom", "m", "sfnom");
    ds_menu.set_transaction(sqlca());
    get_menu(lmenu);
    dw_1.retrieve();
}

void w_szqx::on_activate() {
    globals().g_dw = &dw_1;
    activemenu(toolbar::codes({toolbar::save}), &dw_1);
}

void w_szqx::on_close() {
    closebutton();
}

// The tree

void w_szqx::get_menu(const MenuItem& amenu) {
    // The "#" on both sides make the match exact: "#m_ab#" does not exclude m_a. Returning here
    // also leaves out everything below the item, so no child looks for a parent that was never
    // inserted.
    if (is_nomenustr.contains('#' + amenu.name() + '#')) return;

    const MenuItem* above = amenu.parent();
    // The parent is found by its name, and it is already there because each item is inserted
    // before its children. Names must be unique across the menu, or children would end up under
    // the first item of that name.
    const int parent = above ? get_tv_handle(tv_1, above->name()) : TreeView::root_level;
    tv_1.select_item(tv_1.insert_item_last(parent, {.label = above ? amenu.text() : "主菜单",
                                                    .data = amenu.name(),
                                                    .picture_index = 1,
                                                    .selected_picture_index = 2,
                                                    .state_picture_index = above ? unticked : no_box}));
    for (const auto& item : amenu.items()) get_menu(*item);
}

int w_szqx::get_tv_handle(const TreeView& tv_this, const QString& data) {
    for (const int handle : items_below(tv_this, TreeView::root_level)) {
        if (tv_this.get_item(handle)->data == data) return handle;
    }
    return TreeView::no_item;
}

int w_szqx::wf_get_tv_total(const TreeView& tv_this) {
    return static_cast<int>(items_below(tv_this, root_handle).size());
}

// Showing an account's rights

void w_szqx::show_rights(int row) {
    if (!dw_1.has_row(row)) return;
    // The old highlight is removed first, so that only the chosen account stays marked.
    dw_1.select_row(0, false);
    dw_1.select_row(row, true);

    // Only a negative count means failure. Zero rows is a valid answer: an account without stored
    // rights shows an unticked tree, which may be stored.
    is_rights_read = ds_menu.retrieve({dw_1.item(row, "zybh")}) >= 0;
    // Everything is cleared first because `wf_setstate` touches only items that have a stored row.
    // The others would otherwise keep the ticks of the account shown before.
    of_selectall();
    wf_setstate();
    // Untold, the operator would take the empty tree for the account's rights, and store it.
    if (!is_rights_read) message_box("数据库错误", ds_menu.retrieval().error(), BoxIcon::exclamation);
}

void w_szqx::of_selectall() {
    for (const int handle : items_below(tv_1, root_handle)) tv_1.set_state(handle, unticked);
}

void w_szqx::wf_setstate() {
    for (int row = 1; row <= ds_menu.row_count(); ++row) {
        // A stored right whose item is not in the tree, such as an excluded one, finds no handle,
        // and `set_state` ignores it. The state is set without the tick rules, so a granted child
        // does not tick a parent stored as denied.
        tv_1.set_state(get_tv_handle(tv_1, ds_menu.item(row, "item_class").text()),
                       ds_menu.item(row, "useable") == codes::granted ? ticked : unticked);
    }
}

void w_szqx::set_user_menu(MenuItem& amenu) const {
    apply_menu_rights(amenu, ds_menu);
}

// Storing

void w_szqx::store_rights() {
    if (dw_1.current_row() == 0) return;
    // Stored, a tree without the account's rights would take them all away.
    if (!is_rights_read) return warn_of_failed_save();
    const QString account = dw_1.item(dw_1.current_row(), "zybh").text();

    // All items go into one transaction, and the first failure ends the loop and undoes the rows
    // already replaced. Unticked items are written too, as denied. Rows for items outside the tree
    // stay as they are, because only the classes met here are deleted.
    const SqlResult stored = sqlca().atomically([&] {
        for (const int handle : items_below(tv_1, root_handle)) {
            const TreeItem item = *tv_1.get_item(handle);
            const char* useable = tv_1.of_isselected(handle) ? codes::granted : codes::denied;
            if (auto result = of_savemenu(item.data.text(), item.label, useable, account); !result) return result;
        }
        // A default result stands for success, also when the tree has no items below its root.
        return SqlResult();
    });
    if (!warned_of_doubt(stored) && !stored) warn_of_failed_save();
    if (stored.is_unconfirmed()) show_rights(dw_1.current_row());  // as stored, whichever that is
}

SqlResult w_szqx::of_savemenu(const QString& item_class, const QString& item_name, const QString& useable,
                              const QString& userid) const {
    // Deleting first keeps repeated saves from piling up rows for the same account and class. On
    // the first save there is nothing to delete, which is no failure.
    auto deleted = sqlca().execute("DELETE FROM user_menu WHERE userid = ? AND item_class = ?", {userid, item_class});
    if (!deleted) return deleted;
    // What goes into `item_name` is the label the operator sees; the menu item's own name is in
    // `item_class`.
    return sqlca().execute(
        "INSERT INTO user_menu (userid, menu_name, item_class, item_name, useable) VALUES (?, ?, ?, ?, ?)",
        {userid, is_menu_name, item_class, item_name, useable});
}

}  // namespace perivane::rights
