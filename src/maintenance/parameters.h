#pragma once

namespace perivane::maintenance {

/// Loads parameter 1 into `g_i_srjg`: 0 when it is missing or no whole number, and no value when it is null.
void f_getcs();

}  // namespace perivane::maintenance
