#pragma once

#include <QDate>
#include <optional>

#include "runtime/core/date_time.h"
#include "runtime/core/registry.h"

// The global functions, by the library that registers them.
namespace perivane {

class DropDownListBox;
class Grid;
class StoreView;
class Window;

// norbeth

/// Registers the data source "calvessa" for the current user. When it cannot, it says so in a box and is false.
inline constexpr GlobalFunction<bool()> f_norbeth_access{"f_norbeth_access"};

// functions

/// Places a window in the middle of the screen, a little above its centre.
inline constexpr GlobalFunction<void(Window& win)> f_center{"f_center"};
/// Whether the account has been granted the menu item. False too when that cannot be read.
inline constexpr GlobalFunction<bool(const QString& p_user_id, const QString& p_menu_id)> f_jianquan{"f_jianquan"};
/// Counts nothing: always 0.
inline constexpr GlobalFunction<int(const QString& p_ss)> f_getnum{"f_getnum"};
/// The distance between two meter readings, where a drop of 2000 or more means that the meter has run over.
inline constexpr GlobalFunction<std::optional<double>(std::optional<double> p_x, std::optional<double> p_y)> f_getbzcz{
    "f_getbzcz"};
/// Today at midnight. Also sets `g_today`.
inline constexpr GlobalFunction<DateTime()> f_gettoday{"f_gettoday"};

// morvane

/// Scales a window's controls from `oldwidth` and `oldheight` to the new size, and stores that size there.
/// False, with nothing done, while either of the two is 0.
inline constexpr GlobalFunction<bool(Window& childwin, int newwidth, int newheight)> f_xt_resize{"f_xt_resize"};
/// Saves the grid, and tells the operator only of a failure.
inline constexpr GlobalFunction<void(Grid& p_datawindow)> f_update_dw{"f_update_dw"};
/// Asks whether to save the grid's changes. 0 when the caller may go on; 1 after Cancel or a save that did not succeed.
inline constexpr GlobalFunction<int(Grid& p_dw)> f_savemodify_data{"f_savemodify_data"};
/// Whether this is the date of a field that was left empty. No date at all is not.
inline constexpr GlobalFunction<bool(std::optional<QDate> p_date)> f_dateisnull{"f_dateisnull"};
/// Finds nothing: always 0.
inline constexpr GlobalFunction<int(DropDownListBox& p_dropdownlist, const QString& p_string)> f_finditem{"f_finditem"};

// main

/// Shows the toolbar commands whose two-digit codes stand in `menu`, in that order, and points them at `dw`.
inline constexpr GlobalFunction<void(const QString& menu, StoreView* dw)> activemenu{"activemenu"};
/// Hides every sheet command of the toolbar.
inline constexpr GlobalFunction<void()> closebutton{"closebutton"};

// dravenn

/// Loads the birthday look-ahead into `g_i_srjg`.
inline constexpr GlobalFunction<void()> f_getcs{"f_getcs"};

}  // namespace perivane
