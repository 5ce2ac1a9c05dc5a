/*
 * Keeps the toolbar's command buttons in step with the window in use. add_command_menu makes a
 * hidden button for each row of the commands table, and has to run first, since activemenu and
 * closebutton find the items by name. activemenu stores the grid in g_datawindow and shows the
 * buttons whose codes it is given; closebutton hides them again. A click reads g_datawindow only
 * at that moment, so one set of buttons serves whichever grid was stored last.
 */
#include "frame/toolbar_commands.h"

#include <array>

#include "contracts/globals.h"
#include "contracts/main_menu.h"
#include "contracts/names.h"
#include "contracts/toolbar_codes.h"
#include "contracts/user_events.h"
#include "runtime/grid/grid.h"
#include "runtime/windows/message_box.h"
#include "sheets/shop_heading.h"

namespace perivane::frame {
namespace {

// With no grid stored, the click does nothing.
void trigger_on_grid(UserEvent event) {
    if (StoreView* grid = globals().g_datawindow.get()) grid->trigger(event);
}

void delete_after_question() {
    // A yes only passes the event on to the grid; no row is touched here.
    if (ask_yes_no("提示", "您确实要清除指定信息吗")) trigger_on_grid(events::user_shanchu);
}

void export_grid() {
    // Unlike the events sent by trigger_on_grid, this one goes to the window that holds the grid.
    if (StoreView* grid = globals().g_datawindow.get()) grid->parent_window()->trigger(events::user_daochu);
}

void print_directly() {
    if (StoreView* grid = globals().g_datawindow.get()) print_under_shop_heading(*grid);
}

void make_grid_editable() {
    StoreView* grid = globals().g_datawindow.get();
    if (!grid) return;
    // The lock comes off and the focus moves before the event, so its handler finds the grid ready
    // for typing.
    grid->apply("DataWindow.ReadOnly=No");
    grid->set_focus();
    grid->trigger(events::user_xiugai);
}

void close_active_sheet() {
    Frame& frame = *main_frame();
    // With no active sheet, or with w_mainbmp as the active one, the frame itself is closed.
    Window* sheet = frame.active_sheet();
    (sheet && sheet->class_name() != names::w_mainbmp ? *sheet : frame).close_window();
}

/// A command of the frame's toolbar: its item `m_com<number>` and what a click on it does.
struct Command {
    toolbar::Code code;  // its number is that of its item's name
    const char* text;
    const char* microhelp;
    const char* picture;
    const char* toolbar_text;
    void (*run)();
    // When false, activemenu passes over the row, so the button stays hidden as add_command_menu
    // made it.
    bool has_code = true;

    // Number 7 gives m_com7, without a leading zero.
    QString item_name() const { return "m_com" + QString::number(code.number); }
};

// Rows are told apart by code, not by text: two of them read 打印, one opening the dialog and one
// printing at once. Lambdas without captures convert to plain function pointers, as `run`
// requires.
constexpr std::array commands{
    Command{toolbar::add, "添加", "添加", "Insert5!", "添加", [] { trigger_on_grid(events::user_tianjia); }},
    Command{toolbar::erase, "删除", "删除", R"(.\sysbmp\del.bmp)", "删除", delete_after_question},
    Command{toolbar::save, "存储", "存储", "Save!", "存储", [] { trigger_on_grid(events::user_cunchu); }},
    Command{toolbar::abandon, "放弃", "刷新", "Undo!", "刷新", [] { trigger_on_grid(events::user_fangqi); }},
    Command{toolbar::print_dialog, "打印", "打印", "Print!", "打印", [] { open_window(names::w_morvanec_print); }},
    Command{toolbar::make_report, "制作报表", "制作报表", "UpdateReturn!", "制作报表",
            [] { trigger_on_grid(events::user_zhizuobaobiao); }, false},
    Command{toolbar::export_data, "导出数据", "将信息导入Excel中", "Custom043!", "Excel", export_grid},
    Command{toolbar::sort, "排序", "排序", "Continue!", "排序", [] {}},
    Command{toolbar::compute, "计算", "计算", "Custom060!", "计算", [] { trigger_on_grid(events::user_quanbujisuan); }},
    Command{toolbar::previous_step, "转至之前的操作", "上一步", "Custom036!", "上一步",
            [] { trigger_on_grid(events::user_qian); }},
    Command{toolbar::next_step, "转至之后的操作", "下一步", "Custom035!", "下一步",
            [] { trigger_on_grid(events::user_hou); }},
    Command{toolbar::modify, "修改", "修改", "DosEdit5!", "更改", make_grid_editable},
    Command{toolbar::add_condition, "添加条件", "添加条件", "EnglishEdit!", "添加条件",
            [] { trigger_on_grid(events::user_tianjiatiaojian); }, false},
    Command{toolbar::print, "打印", "打印", "Print!", "打印", print_directly},
};

// The spacers stand at 8 and 98, so places 20 to 97 hold up to 78 commands between them.
constexpr int first_command_order = 20;

void show_spacers(MenuItem& bar, bool visible) {
    bar.item("m_gl1").set_toolbar_item_visible(visible);
    bar.item("m_gl2").set_toolbar_item_visible(visible);
}

}  // namespace

void add_command_menu(MenuItem& bar) {
    MenuItem& menu = bar.add("m_command", "控制命令");
    menu.set_visible(false);

    const QString blank = R"(.\sysbmp\kong.bmp)";
    menu.add("m_gl1", "")
        .set_toolbar_item({.picture = blank, .text = "<<<<<", .visible = false, .order = 8, .space = 1});
    menu.add("m_gl2", "").set_toolbar_item({.picture = blank, .text = ">>>>>", .visible = false, .order = 98});

    // Help and close have no row in the commands table, so activemenu and closebutton leave their
    // buttons alone.
    MenuItem& help = menu.add("m_com99", "帮助");
    help.set_microhelp("显示打开窗口的帮助");
    help.set_visible(false);
    help.set_toolbar_item({.picture = "Help!", .text = "帮助", .order = 99, .space = 2});

    MenuItem& close = menu.add("m_com0", "关闭窗口");
    close.set_toolbar_item({.picture = "Exit!", .text = "关闭窗口", .order = 100, .space = 2});
    close.on_clicked = close_active_sheet;

    for (const Command& command : commands) {
        MenuItem& item = menu.add(command.item_name(), command.text);
        item.set_microhelp(command.microhelp);
        item.set_toolbar_item({.picture = command.picture, .text = command.toolbar_text, .visible = false});
        item.on_clicked = command.run;
    }
}

// `menu` is a run of two-digit codes, and their order is that of the buttons: "0705" puts code 7
// at place 20 and code 5 at 21.
void activemenu(const QString& menu, StoreView* dw) {
    globals().g_datawindow = dw;
    MenuItem* bar = main_menu();
    if (!bar) return;

    // An empty string hides the coded commands but leaves the spacers as they are.
    if (!menu.isEmpty()) show_spacers(*bar, true);
    for (const Command& command : commands) {
        if (!command.has_code) continue;
        MenuItem& item = bar->item(command.item_name());
        ToolbarItem face = item.toolbar_item();
        // Hidden unless its code turns up below, which clears away the buttons of the window
        // before.
        face.visible = false;
        // The search runs to the end, so a code given twice takes its last place.
        for (int at = 0; at < menu.size(); at += 2) {
            if (menu.mid(at, 2).toInt() != command.code.number) continue;
            face.visible = true;
            face.order = first_command_order + at / 2;
        }
        item.set_toolbar_item(face);
    }
}

void closebutton() {
    MenuItem* bar = main_menu();
    if (!bar) return;
    for (const Command& command : commands) bar->item(command.item_name()).set_toolbar_item_visible(false);
    show_spacers(*bar, false);
}

}  // namespace perivane::frame
