// The application object.

#include "app/application.h"
#include "contracts/names.h"
#include "runtime/core/registry.h"

using namespace perivane;

// The launcher creates its application object by name, after loading the libraries.
void perivane_register(Registry& registry) {
    registry.add_class<app::calvessa>(names::calvessa);
}
