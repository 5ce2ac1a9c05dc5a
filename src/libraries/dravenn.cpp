// System maintenance: parameters, staff and service items.

#include "contracts/functions.h"
#include "contracts/names.h"
#include "maintenance/definitions.h"
#include "maintenance/parameters.h"
#include "maintenance/table_sheets.h"
#include "runtime/core/registry.h"

using namespace perivane;

// The three classes hand the names of the first three definitions to TableSheet; w_dravenn_fwxx
// takes d_dravenn_fwxm, despite the different ending.
void perivane_register(Registry& registry) {
    registry.add_class<maintenance::w_dravenn_cssz>(names::w_dravenn_cssz);
    registry.add_class<maintenance::w_dravenn_gzyy>(names::w_dravenn_gzyy);
    registry.add_class<maintenance::w_dravenn_fwxx>(names::w_dravenn_fwxx);
    // The bare name is the one callers in other libraries use; the qualified one is the body that
    // runs.
    registry.add_function(f_getcs, maintenance::f_getcs);

    // The definitions are passed as functions and not called here.
    registry.add_definition(names::d_dravenn_cssz, maintenance::d_dravenn_cssz);
    registry.add_definition(names::d_dravenn_gzyy, maintenance::d_dravenn_gzyy);
    registry.add_definition(names::d_dravenn_fwxm, maintenance::d_dravenn_fwxm);
    registry.add_definition(names::d_pop_gzyy, maintenance::d_pop_gzyy);
    registry.add_definition(names::d_pop_mfs, maintenance::d_pop_mfs);
    registry.add_definition(names::d_pop_mfzl, maintenance::d_pop_mfzl);
    registry.add_definition(names::d_pop_fwxm, maintenance::d_pop_fwxm);
}
