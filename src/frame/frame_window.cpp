#include "frame/frame_window.h"

#include "contracts/codes.h"
#include "contracts/function_menus.h"
#include "contracts/functions.h"
#include "contracts/globals.h"
#include "runtime/core/text.h"
#include "runtime/windows/message_box.h"
#include "sheets/birthdays.h"

namespace perivane::frame {
namespace {

/// A count that cannot be read is 0.
std::int64_t count_rows(const QString& table, const Conditions& conditions = {}) {
    return sqlca().select_row("SELECT count(*) FROM " + table + conditions.where(), conditions.values())[0].integer();
}

}  // namespace

w_main::w_main()
    : Frame({.bounds = {5, 16, 4709, 3064}, .kind = WindowKind::frame}, create_object<MenuItem>("m_main")) {}

void w_main::on_open() {
    const Globals& shared = globals();
    set_title(shared.gs_xtmc + " ---- " + shared.gs_xjmc + " · " + shared.g_szds);
    f_getcs();
    toolbar().set_look({.texts = true, .separators = true});

    apply_rights();
    if (shared.g_zybh == codes::built_in_account) {
        for (MenuItem* item : menu().item("m_dravenn").all_items()) item->set_visible(true);
    }
    hide_buttons_out_of_reach();

    appear();
    open_start_sheets();
}

void w_main::apply_rights() {
    ds_menu.set_transaction(sqlca());
    ds_menu.retrieve({globals().g_zybh});
    set_user_menu(menu());
    for (MenuItem* item : menu().item("m_about").all_items()) item->set_visible(true);
}

void w_main::set_user_menu(MenuItem& amenu) {
    for (const auto& item : amenu.items()) {
        const int row = ds_menu.find_row([&](const Row& right) { return right["item_class"].text() == item->name(); });
        const QString useable = ds_menu.item(row, "useable").text();
        item->set_visible(!trim_blanks(useable).isEmpty() && useable != codes::denied);
        set_user_menu(*item);
    }
}

void w_main::hide_buttons_out_of_reach() {
    for (const FunctionMenu& functions : function_menus()) {
        for (const FunctionItem& function : functions.items) {
            if (!reaches(function.name)) menu().item(function.name).set_toolbar_item_visible(false);
        }
    }
}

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
    if (reaches("m_dravenn_gzyy") && count_rows("dravenngzyy") == 0) {
        notify_and_open("没有添加员工信息，请首先添加", "m_dravenn_gzyy");
    }
    if (reaches("m_stravel_srkh") && count_rows("card", near_birthdays(globals().g_i_srjg.value_or(0))) > 0) {
        notify_and_open("近期有过生日的客户", "m_stravel_srkh");
    }
}

}  // namespace perivane::frame
