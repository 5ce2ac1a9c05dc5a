// The shared controls, the drawn buttons and the menu engine.

#include "buttons/xp_button.h"
#include "contracts/names.h"
#include "controls/focus_edits.h"
#include "controls/picture_progress_bar.h"
#include "controls/proportional_resize.h"
#include "controls/sheet_grid.h"
#include "controls/status_bar.h"
#include "controls/toolbar_tuner.h"
#include "controls/toolbox_functions.h"
#include "menus/menu_bitmaps.h"
#include "menus/menu_engine.h"
#include "runtime/core/registry.h"

using namespace perivane;

// Three groups share this one library, each with its own namespace: controls, buttons and menus. A
// new class needs its header above, since add_class takes the type itself.
void perivane_register(Registry& registry) {
    // controls
    registry.add_class<controls::u_datawindow>(names::u_datawindow);
    registry.add_class<controls::nvo_pbwindow>(names::nvo_pbwindow);
    registry.add_class<controls::uo_comctl_progressbar>(names::uo_comctl_progressbar);
    registry.add_class<controls::uo_edit>(names::uo_edit);
    registry.add_class<controls::uo_toolbarutil>(names::uo_toolbarutil);
    registry.add_class<controls::uo_bz_edit>(names::uo_bz_edit);
    registry.add_class<controls::uo_bz_editmask>(names::uo_bz_editmask);
    registry.add_class<controls::uo_bz_dropdownpicture>(names::uo_bz_dropdownpicture);
    registry.add_class<controls::uo_prgbar>(names::uo_prgbar);
    // The first argument has to stay the unqualified name. A using directive for the controls
    // namespace would make these names ambiguous, as the bodies are called the same.
    registry.add_function(f_xt_resize, controls::f_xt_resize);
    registry.add_function(f_create_toolbarutil, controls::f_create_toolbarutil);
    registry.add_function(f_update_dw, controls::f_update_dw);
    registry.add_function(f_savemodify_data, controls::f_savemodify_data);
    registry.add_function(f_dateisnull, controls::f_dateisnull);
    registry.add_function(f_finditem, controls::f_finditem);

    // buttons
    registry.add_class<buttons::uo_button_xp>(names::uo_button_xp);
    // Not to be mixed up with nvo_tooltip, without the final s, which the library of menu rights
    // enters as a class of its own.
    registry.add_class<buttons::nvo_tooltips>(names::nvo_tooltips);
    // Rect is the type that the menu painting uses as well, not one that belongs to the buttons.
    registry.add_structure<Rect>(names::rect);

    // menus
    registry.add_class<menus::nvo_supermenu_class>(names::nvo_supermenu_class);
    registry.add_class<menus::uo_setmenubmp>(names::uo_setmenubmp);
}
