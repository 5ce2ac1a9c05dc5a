// The small global functions.

#include "app/global_functions.h"
#include "runtime/core/registry.h"

using namespace perivane;

// TableSheet::start, in another library, calls f_center, so this library must be loaded before
// such a sheet opens.
void perivane_register(Registry& registry) {
    registry.add_function(f_center, app::f_center);
    registry.add_function(f_jianquan, app::f_jianquan);
    registry.add_function(f_getnum, app::f_getnum);
    registry.add_function(f_getbzcz, app::f_getbzcz);
    registry.add_function(f_gettoday, app::f_gettoday);
}
