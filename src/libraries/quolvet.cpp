// Operator accounts and menu rights.

#include "rights/definitions.h"
#include "runtime/core/registry.h"

using namespace perivane;

void perivane_register(Registry& registry) {
    registry.add_definition("dw_output", rights::dw_output);
}
