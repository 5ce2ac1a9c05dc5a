/*
 * Small functions that the shop's windows share; they do not call each other, and reach the
 * database and the common variables through the globals.
 */
#include "app/global_functions.h"

#include "contracts/codes.h"
#include "contracts/globals.h"
#include "runtime/core/clock.h"
#include "runtime/windows/desktop.h"

namespace perivane::app {

void f_center(Window& win) {
    constexpr int frame_bars_height = 460;
    const Bounds screen = screen_bounds();
    // On a screen of 4000 by 3000, a window of 2000 by 1000 goes to x 1000 and y (3000 - 460 -
    // 1000) / 2 = 770.
    win.move_to((screen.width - win.bounds().width) / 2, (screen.height - frame_bars_height - win.bounds().height) / 2);
}

bool f_jianquan(const QString& p_user_id, const QString& p_menu_id) {
    return static_cast<bool>(
        sqlca().select_row("SELECT 1 FROM user_menu WHERE userid = ? AND item_class = ? AND useable = ?",
                           {p_user_id, p_menu_id, codes::granted}));
}

int f_getnum(const QString& /*p_ss*/) {
    return 0;
}

std::optional<double> f_getbzcz(std::optional<double> p_x, std::optional<double> p_y) {
    constexpr double least_run_over = 2000;
    if (!p_x || !p_y) return std::nullopt;
    if (*p_y - *p_x < least_run_over) return std::abs(*p_x - *p_y);

    // The meter has started again from 0. One of fewer than four digits or more than seven gives no result.
    for (const double full_turn : {1e4, 1e5, 1e6, 1e7}) {
        // Takes the turn from the digits of `p_y`: with 12 and 9950 the difference is 9938, the
        // turn 10000, and the result 12 + 50 = 62. A `p_y` of exactly 10000 already belongs to the
        // turn of 100000.
        if (*p_y >= full_turn / 10 && *p_y < full_turn) return *p_x + (full_turn - *p_y);
    }
    return std::nullopt;
}

DateTime f_gettoday() {
    // Callers also change the shared date by asking for it.
    globals().g_today = today();
    return globals().g_today;
}

}  // namespace perivane::app
