// The registration of the database as a data source.

#include "runtime/core/registry.h"

using namespace perivane;

void perivane_register(Registry& /*registry*/) {}
