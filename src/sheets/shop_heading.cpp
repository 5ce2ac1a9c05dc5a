/*
 * Builds the shop's page heading and prints under it by lending the rows a headed copy of their
 * print settings for one `print_rows` call.
 */
#include "sheets/shop_heading.h"

#include "contracts/globals.h"
#include "runtime/drawing/fonts.h"
#include "runtime/output/print_job.h"

namespace perivane {

PageHeading shop_heading() {
    constexpr Bounds place{20, 10, 2500, 68};
    return {.text = globals().gs_xjmc + "制表", .bounds = place, .look = {.face = standard_face, .points = 7}};
}

void print_under_shop_heading(DataStore& rows) {
    // Has to be a copy, as the definition's settings are replaced before the print and restored
    // from it.
    const PrintSettings own = rows.definition().print;
    PrintSettings headed = own;
    headed.heading = shop_heading();
    rows.set_print_settings(headed);
    print_rows(rows);
    rows.set_print_settings(own);
}

}  // namespace perivane
