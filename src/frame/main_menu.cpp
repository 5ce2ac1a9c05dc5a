/*
 * Builds the frame's menu from the table of function menus and gives each entry its action. A
 * click on a function entry opens its sheet in the main frame. Help requests from the menus and
 * the toolbar command meet in `show_help`, which keeps one viewer for all pages.
 */
#include "frame/main_menu.h"

#include "contracts/card_windows.h"
#include "contracts/function_menus.h"
#include "contracts/globals.h"
#include "contracts/main_menu.h"
#include "contracts/names.h"
#include "frame/toolbar_commands.h"
#include "runtime/grid/grid.h"

namespace perivane::frame {
namespace {

constexpr auto general_help_page = "如何使用本系统.htm";

void open_sheet_of(const FunctionItem& function) {
    Window* sheet = main_frame()->open_sheet(function.sheet, function.window_list,
                                             function.fills_frame ? Placement::fill_workspace : Placement::design_size);
    // The cast gives null both for a sheet that is no card lookup and for a null `sheet`, so
    // neither gets a mode.
    auto* lookup = dynamic_cast<CardLookup*>(sheet);
    if (lookup && function.lookup_mode) lookup->wf_setoptype(function.lookup_mode);
}

void add_function_menu(MenuItem& bar, const FunctionMenu& functions) {
    MenuItem& menu = bar.add(functions.name, functions.text);
    for (const FunctionItem& function : functions.items) {
        MenuItem& item = menu.add(function.name, function.text);
        item.set_microhelp(function.microhelp);
        item.set_toolbar_item({.picture = function.picture,
                               .text = function.toolbar_text,
                               .visible = function.on_toolbar,
                               .space = function.toolbar_space});
        // Captures a copy, so that a later click does not depend on the lifetime of the table
        // entry.
        item.on_clicked = [function] { open_sheet_of(function); };
    }
}

// Names the page after the tag of the window that holds the current grid: a tag `abc` gives
// `abc.htm`. Without a current grid the general page is used.
QString help_page_in_context() {
    Grid* grid = globals().g_dw.get();
    return grid ? grid->parent_window()->tag() + ".htm" : general_help_page;
}

}  // namespace

m_main::m_main() : MenuItem(names::m_main) {
    for (const FunctionMenu& functions : function_menus()) add_function_menu(*this, functions);
    add_command_menu(*this);
    // Looked up only after the menus above have been added, as the item must exist to receive a
    // handler. The page is worked out at each click, not here.
    item("m_com99").on_clicked = [this] { show_help(help_page_in_context()); };
    add_help_menu();
}

void m_main::add_help_menu() {
    MenuItem& menu = add("m_about", "帮助");
    MenuItem& help = menu.add("m_bz", "帮助");
    help.set_toolbar_item({.picture = R"(.\sysbmp\bz.bmp)", .visible = false});
    help.on_clicked = [this] { show_help(general_help_page); };
    menu.add("m_-1", "-");
    MenuItem& about = menu.add("m_about1", "联系我们");
    about.set_toolbar_item({.picture = R"(.\sysbmp\guanyu.bmp)", .visible = false});
    about.on_clicked = [] { main_frame()->open_sheet(names::w_about); };
    menu.add("m_-", "-");
}

void m_main::show_help(const QString& page) {
    // The first request creates the viewer; later ones reuse it and only change the page.
    if (!help_viewer_) help_viewer_ = std::make_unique<HelpViewer>(general_help_page);
    help_viewer_->show_page(page);
}

}  // namespace perivane::frame
