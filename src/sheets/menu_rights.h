#pragma once

#include "runtime/data/data_store.h"
#include "runtime/windows/menu.h"

namespace perivane {

/// Shows or hides everything below `menu` by one account's rows of `dw_output`. An item is hidden when it has no row,
/// or one that says "no" or nothing.
void apply_menu_rights(MenuItem& menu, const DataStore& rights);

}  // namespace perivane
