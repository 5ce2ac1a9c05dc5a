// Charging cards and walk-in customers.

#include "runtime/core/registry.h"

using namespace perivane;

void perivane_register(Registry& /*registry*/) {}
