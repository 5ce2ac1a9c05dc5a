// Queries and statistics.

#include "contracts/names.h"
#include "queries/business_statistics_sheet.h"
#include "queries/card_query_sheet.h"
#include "queries/charge_query_sheet.h"
#include "queries/definitions.h"
#include "queries/staff_statistics_sheet.h"
#include "runtime/core/registry.h"

using namespace perivane;

// Classes and definitions stand in the same order.
void perivane_register(Registry& registry) {
    registry.add_class<queries::w_card_cx>(names::w_card_cx);
    registry.add_class<queries::w_belkor_cx>(names::w_belkor_cx);
    registry.add_class<queries::w_gzyy_cx>(names::w_gzyy_cx);
    registry.add_class<queries::w_stravel_jyfx>(names::w_stravel_jyfx);

    // The part cx moves from the end of a class name to the front here: w_card_cx goes with
    // d_cx_card. The last pair differs, as w_stravel_jyfx has no cx at all.
    registry.add_definition(names::d_cx_card, queries::d_cx_card);
    registry.add_definition(names::d_cx_belkor, queries::d_cx_belkor);
    registry.add_definition(names::d_cx_gzyy, queries::d_cx_gzyy);
    registry.add_definition(names::d_cx_jyfx, queries::d_cx_jyfx);
}
