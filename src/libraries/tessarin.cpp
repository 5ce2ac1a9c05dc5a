// Printing and the query builder.

#include "runtime/core/registry.h"

using namespace perivane;

void perivane_register(Registry& /*registry*/) {}
