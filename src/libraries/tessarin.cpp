// Printing and the query builder.

#include "printing/preview_window.h"
#include "printing/print_dialog.h"
#include "printing/setup_dialog.h"
#include "querybuilder/definitions.h"
#include "querybuilder/query_window.h"
#include "runtime/core/registry.h"

using namespace perivane;

void perivane_register(Registry& registry) {
    // printing
    registry.add_class<printing::w_morvanec_print>("w_morvanec_print");
    registry.add_class<printing::w_pj_print>("w_pj_print");
    registry.add_class<printing::w_morvanec_preview>("w_morvanec_preview");
    registry.add_class<printing::n_powerprinter>("n_powerprinter");
    registry.add_structure<printing::s_curdatawindow>("s_curdatawindow");

    // query builder
    registry.add_class<querybuilder::w_morvanec_wncx>("w_morvanec_wncx");
    registry.add_class<querybuilder::u_query>("u_query");
    registry.add_structure<wncx_dw>("wncx_dw");
    registry.add_definition("dw_fildlist", querybuilder::dw_fildlist);
    registry.add_definition("dw_fildlist_pop", querybuilder::dw_fildlist_pop);
    registry.add_definition("dw_term", querybuilder::dw_term);
    registry.add_definition("dw_temppopdw", querybuilder::dw_temppopdw);
}
