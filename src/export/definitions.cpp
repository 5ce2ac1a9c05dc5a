/*
 * Builds two definitions in memory: a wide one of generated text columns with one shared length,
 * and a small work table that orders the exported fields by their x position.
 */
#include "export/definitions.h"

namespace perivane::exporting {

Definition dw_savetoexcel() {
    constexpr int column_count = 55;
    constexpr int longest_cell = 32'767;  // characters
    Definition cells;
    // Starts at 1 like the numbers `assemble` passes to `set_item`.
    for (int number = 1; number <= column_count; ++number)
        cells.columns.push_back({'a' + QString::number(number), type::text(longest_cell)});
    return cells;
}

Definition dw_savetoexcel_columns() {
    return {
        .columns = {{"coltitle", type::text(40)},
                    {"colname", type::text(30)},
                    {"x", type::integer},
                    {"objtype", type::text(10)},
                    {"coltype", type::text(20)}},
        .sort = "x A",
    };
}

}  // namespace perivane::exporting
