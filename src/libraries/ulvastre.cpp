// Export to a spreadsheet.

#include "contracts/names.h"
#include "export/definitions.h"
#include "export/spreadsheet_exporter.h"
#include "runtime/core/registry.h"

using namespace perivane;

// The namespace is called exporting, unlike the folder, because export is a C++ keyword and cannot
// name a namespace.
void perivane_register(Registry& registry) {
    registry.add_class<exporting::uo_savetoexcel>(names::uo_savetoexcel);

    registry.add_definition(names::dw_savetoexcel, exporting::dw_savetoexcel);
    registry.add_definition(names::dw_savetoexcel_columns, exporting::dw_savetoexcel_columns);
}
