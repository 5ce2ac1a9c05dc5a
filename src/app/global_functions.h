#pragma once

#include "contracts/functions.h"

// Declared for their callers, and explained, in contracts/functions.h.
namespace perivane::app {

void f_center(Window& win);
bool f_jianquan(const QString& p_user_id, const QString& p_menu_id);
int f_getnum(const QString& p_ss);
std::optional<double> f_getbzcz(std::optional<double> p_x, std::optional<double> p_y);
DateTime f_gettoday();

}  // namespace perivane::app
