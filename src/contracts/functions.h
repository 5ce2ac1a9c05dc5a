#pragma once

#include <QDate>
#include <optional>

#include "runtime/core/date_time.h"
#include "runtime/core/registry.h"

// The global functions, by the library that registers them.
namespace perivane {

class Grid;
class Window;

// functions

/// Places a window in the middle of the screen, a little above its centre.
inline constexpr GlobalFunction<void(Window& win)> f_center{"f_center"};
/// Whether the account has been granted the menu item. False too when that cannot be read.
inline constexpr GlobalFunction<bool(const QString& p_user_id, const QString& p_menu_id)> f_jianquan{"f_jianquan"};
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

// main

/// Shows the toolbar commands whose two-digit codes stand in `menu`, in that order, and points them at `dw`.
inline constexpr GlobalFunction<void(const QString& menu, Grid* dw)> activemenu{"activemenu"};
/// Hides every sheet command of the toolbar.
inline constexpr GlobalFunction<void()> closebutton{"closebutton"};

// dravenn

/// Loads the birthday look-ahead into `g_i_srjg`.
inline constexpr GlobalFunction<void()> f_getcs{"f_getcs"};

}  // namespace perivane
