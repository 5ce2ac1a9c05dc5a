#pragma once

namespace perivane::app {

/// Declared for its callers, and explained, in contracts/functions.h.
bool f_norbeth_access();

}  // namespace perivane::app
