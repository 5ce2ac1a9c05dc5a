// Export to a spreadsheet.

#include "export/definitions.h"
#include "export/spreadsheet_exporter.h"
#include "runtime/core/registry.h"

using namespace perivane;

void perivane_register(Registry& registry) {
    registry.add_class<exporting::uo_savetoexcel>("uo_savetoexcel");

    registry.add_definition("dw_savetoexcel", exporting::dw_savetoexcel);
    registry.add_definition("dw_savetoexcel_columns", exporting::dw_savetoexcel_columns);
}
