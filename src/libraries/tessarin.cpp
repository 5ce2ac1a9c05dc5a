// Printing and the query builder.

#include "printing/preview_window.h"
#include "printing/print_dialog.h"
#include "printing/setup_dialog.h"
#include "runtime/core/registry.h"

using namespace perivane;

void perivane_register(Registry& registry) {
    registry.add_class<printing::w_morvanec_print>("w_morvanec_print");
    registry.add_class<printing::w_pj_print>("w_pj_print");
    registry.add_class<printing::w_morvanec_preview>("w_morvanec_preview");
    registry.add_class<printing::n_powerprinter>("n_powerprinter");
    registry.add_structure<printing::s_curdatawindow>("s_curdatawindow");
}
