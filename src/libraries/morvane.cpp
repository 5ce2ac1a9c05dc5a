// The shared controls, the drawn buttons and the menu engine.

#include "buttons/xp_button.h"
#include "controls/proportional_resize.h"
#include "controls/sheet_grid.h"
#include "runtime/core/registry.h"

using namespace perivane;

void perivane_register(Registry& registry) {
    // controls
    registry.add_class<controls::u_datawindow>("u_datawindow");
    registry.add_function(f_xt_resize, controls::f_xt_resize);

    // buttons
    registry.add_class<buttons::uo_button_xp>("uo_button_xp");

    // menus
}
