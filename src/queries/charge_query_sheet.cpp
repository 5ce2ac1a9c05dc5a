#include "queries/charge_query_sheet.h"

#include "contracts/names.h"

namespace perivane::queries {

w_belkor_cx::w_belkor_cx()
    : ReportSheet({.title = "收费信息查询", .bounds = {0, 0, 3141, 2632}}, names::d_cx_belkor, {18, 156, 3086, 2356}) {}

void w_belkor_cx::search() {
    // Lists the period's takings, and reports the number of rows only if showing them succeeded.
    if (show(takings(period()))) report_row_count(charges_found);
}

}  // namespace perivane::queries
