// The registration of the database as a data source.

#include "app/data_source.h"
#include "contracts/functions.h"
#include "runtime/core/registry.h"

using namespace perivane;

void perivane_register(Registry& registry) {
    registry.add_function(f_norbeth_access, app::f_norbeth_access);
}
