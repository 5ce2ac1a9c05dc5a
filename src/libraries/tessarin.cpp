// Printing and the query builder.

#include "contracts/names.h"
#include "printing/preview_window.h"
#include "printing/print_dialog.h"
#include "printing/setup_dialog.h"
#include "querybuilder/definitions.h"
#include "querybuilder/query_window.h"
#include "runtime/core/registry.h"

using namespace perivane;

// The toolbar's print dialog command opens w_morvanec_print by its name alone, so that entry must
// keep the name even if the class behind it changes.
void perivane_register(Registry& registry) {
    // printing
    registry.add_class<printing::w_morvanec_print>(names::w_morvanec_print);
    registry.add_class<printing::w_pj_print>(names::w_pj_print);
    registry.add_class<printing::w_morvanec_preview>(names::w_morvanec_preview);
    registry.add_class<printing::n_powerprinter>(names::n_powerprinter);
    // Plain data types go through add_structure, apart from the classes.
    registry.add_structure<printing::s_curdatawindow>(names::s_curdatawindow);

    // query builder
    registry.add_class<querybuilder::w_morvanec_wncx>(names::w_morvanec_wncx);
    registry.add_class<querybuilder::u_query>(names::u_query);
    // wncx_dw has no querybuilder qualifier, because it is declared outside that namespace, while
    // the class and the definitions around it are the library's own.
    registry.add_structure<wncx_dw>(names::wncx_dw);
    registry.add_definition(names::dw_fildlist, querybuilder::dw_fildlist);
    registry.add_definition(names::dw_fildlist_pop, querybuilder::dw_fildlist_pop);
    registry.add_definition(names::dw_term, querybuilder::dw_term);
    registry.add_definition(names::dw_temppopdw, querybuilder::dw_temppopdw);
}
