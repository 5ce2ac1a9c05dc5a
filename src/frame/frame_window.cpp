/*
 * Runs the main window from opening to closing. Opening prepares the status bar and toolbar, then
 * applies the operator's rights to the menu, and only then shows the window and opens the first
 * sheets. The visibility that the rights give the menu items is the shared state: toolbar buttons
 * and start sheets are both decided from it through `reaches`. The two status bar controls exist
 * only if a status bar was found, so resizing and closing check for them, while the event handlers
 * that use them are registered only along with them.
 */
#include "frame/frame_window.h"

#include "contracts/codes.h"
#include "contracts/function_menus.h"
#include "contracts/functions.h"
#include "contracts/globals.h"
#include "contracts/names.h"
#include "contracts/user_events.h"
#include "runtime/drawing/units.h"
#include "runtime/windows/message_box.h"
#include "sheets/birthdays.h"
#include "sheets/menu_rights.h"

namespace perivane::frame {
namespace {

constexpr int grabber_width = 50;  // the status bar's size grip
constexpr int border_width = 8;
constexpr int progress_width = 500;
constexpr Bounds operator_field{0, border_width, 626, 72};

/// A count that cannot be read is 0.
std::int64_t count_rows(const QString& table, const Conditions& conditions = {}) {
    // The SQL text and its values come from the same `conditions`, so placeholders and parameters
    // stay in step.
    return sqlca().select_row("SELECT count(*) FROM " + table + conditions.where(), conditions.values())[0].integer();
}

bool has_near_birthdays() {
    return count_rows("card", Conditions().add(near_birthday_test(), {birthday_look_ahead()})) > 0;
}

}  // namespace

w_main::w_main()
    : Frame({.bounds = {5, 16, 4709, 3064}, .kind = WindowKind::frame}, create_object<MenuItem>(names::m_main)) {}

void w_main::on_open() {
    const Globals& shared = globals();
    set_title(shared.gs_xtmc + " ---- " + shared.gs_xjmc + " · " + shared.g_szds);
    f_getcs();
    dress_status_bar();
    tune_toolbar();

    apply_rights();
    inv_supermenu->menustyle = MenuLook::style_officexp2;
    inv_supermenu->menubkstyle = MenuLook::style_bkamb;
    inv_supermenu->of_registerwindow(*this);
    // Has to follow `apply_rights`, whose result it overrides for the built-in account, and
    // precede the toolbar step, which reads the final visibility.
    if (shared.g_zybh == codes::built_in_account) {
        for (MenuItem* item : menu().item("m_dravenn").all_items()) item->set_visible(true);
    }
    hide_buttons_out_of_reach();

    appear();
    open_start_sheets();
}

void w_main::on_resize(int newwidth, int /*newheight*/) {
    place_status_controls(newwidth);
}

// Both controls were handed over to the status bar as their parent, so they are removed here by
// name; without a status bar the references are empty.
void w_main::on_close() {
    if (iuoprogressbar) remove(*iuoprogressbar);
    if (iuo_czy) remove(*iuo_czy);
}

void w_main::dress_status_bar() {
    QWidget* bar = create_object<StatusBarFinder>(names::nvo_pbwindow)->of_getstatusbar(this);
    // Returning here also leaves the three events below without handlers, which would otherwise
    // use empty references.
    if (!bar) return;

    const Bounds progress{0, border_width, progress_width, units_down(bar->height()) - border_width};
    iuoprogressbar = &place_registered<ProgressBar>("uo_comctl_progressbar", "iuoprogressbar", progress, 0);
    iuo_czy = &place_registered<SingleLineEdit>("uo_edit", "iuo_czy", operator_field, 0);
    iuoprogressbar->setParent(bar);
    iuo_czy->setParent(bar);

    on(events::user_setczy, [this] { name_operator(); });
    on(events::ue_stepit, [this] { iuoprogressbar->of_stepit(); });
    on(events::user_resetp, [this] { iuoprogressbar->of_setpos(0); });
}

void w_main::name_operator() {
    iuo_czy->setText("当前操作员:" + globals().g_username);

    // A long name widens the field.
    Bounds field = operator_field;
    // Measured with two extra blanks as a margin and converted from pixels to units. The width
    // starts from the standard field each time, so a shorter name later narrows the field again.
    field.width = std::max(field.width, units_across(iuo_czy->fontMetrics().horizontalAdvance(iuo_czy->text() + "  ")));
    iuo_czy->set_bounds(field);
    place_status_controls(units_across(width()));
}

void w_main::place_status_controls(int frame_width) {
    int x = frame_width - grabber_width - border_width;
    // Goes from right to left, the name first and the progress bar on its left. With a frame 4709
    // wide, x starts at 4709 - 50 - 8 = 4651; a name field of 626 lands at 4025 and the progress
    // bar of 500 at 3525.
    for (Control* control : std::initializer_list<Control*>{iuo_czy.get(), iuoprogressbar.get()}) {
        if (!control) continue;
        Bounds place = control->bounds();
        place.x = x -= place.width;
        control->set_bounds(place);
    }
}

void w_main::tune_toolbar() {
    constexpr int picture_size = 16;
    constexpr int font_size = -12;
    std::unique_ptr<ToolbarTuner>& tuner = globals().guo_toolbarutil;
    if (!f_create_toolbarutil(tuner) || !tuner->of_inittoolbar(this, picture_size)) return;
    tuner->of_settoolbarfont("宋体", font_size, "123456");
    tuner->of_toolbarshowtext(true);
}

void w_main::apply_rights() {
    ds_menu.set_transaction(sqlca());
    ds_menu.retrieve({globals().g_zybh});
    set_user_menu(menu());
    // Done after the rights, so the help menu's items show whatever the account may do.
    for (MenuItem* item : menu().item("m_about").all_items()) item->set_visible(true);
}

void w_main::set_user_menu(MenuItem& amenu) {
    apply_menu_rights(amenu, ds_menu);
}

void w_main::hide_buttons_out_of_reach() {
    for (const FunctionMenu& functions : function_menus()) {
        for (const FunctionItem& function : functions.items) {
            if (!reaches(function.name)) menu().item(function.name).set_toolbar_item_visible(false);
        }
    }
}

// An item can be visible in itself while its menu is hidden, so both have to be visible.
bool w_main::reaches(const QString& item_name) {
    const MenuItem& item = menu().item(item_name);
    return item.visible() && item.parent()->visible();
}

/// Each by way of its menu item, and only for an operator who could choose that item.
void w_main::open_start_sheets() {
    if (reaches("m_vipcardmony")) menu().item("m_vipcardmony").on_clicked();

    const auto notify_and_open = [this](const QString& notice, const QString& item_name) {
        message_box("提示", notice);
        menu().item(item_name).on_clicked();
    };
    // An unreadable count is 0 as well, so this notice then appears too, whereas the birthday
    // notice below needs a count above 0.
    if (reaches("m_dravenn_gzyy") && count_rows("dravenngzyy") == 0) {
        notify_and_open("没有添加员工信息，请首先添加", "m_dravenn_gzyy");
    }
    if (reaches("m_stravel_srkh") && has_near_birthdays()) {
        notify_and_open("近期有过生日的客户", "m_stravel_srkh");
    }
}

}  // namespace perivane::frame
