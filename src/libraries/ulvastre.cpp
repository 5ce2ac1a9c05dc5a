// Export to a spreadsheet.

#include "runtime/core/registry.h"

using namespace perivane;

void perivane_register(Registry& /*registry*/) {}
