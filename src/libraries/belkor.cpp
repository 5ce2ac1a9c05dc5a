// Charging cards and walk-in customers.

#include "charging/card_charge_window.h"
#include "charging/definitions.h"
#include "charging/walk_in_charge_window.h"
#include "charging/walk_in_maintenance_sheet.h"
#include "contracts/names.h"
#include "runtime/core/registry.h"

using namespace perivane;

// Enters the charging classes and definitions under the names by which other libraries ask for
// them.
void perivane_register(Registry& registry) {
    registry.add_class<charging::w_belkor_vipsf>(names::w_belkor_vipsf);
    registry.add_class<charging::w_belkor_ptsf>(names::w_belkor_ptsf);
    // This class name lacks the middle part that its definition's name, d_belkor_ptsf_wh, carries,
    // so a search for one spelling misses the other.
    registry.add_class<charging::w_ptsf_wh>(names::w_ptsf_wh);

    registry.add_definition(names::d_belkor_vipsf, charging::d_belkor_vipsf);
    registry.add_definition(names::d_belkor_ptsf, charging::d_belkor_ptsf);
    registry.add_definition(names::d_belkor_belkor_lb, charging::d_belkor_belkor_lb);
    registry.add_definition(names::d_belkor_ptsf_wh, charging::d_belkor_ptsf_wh);
}
