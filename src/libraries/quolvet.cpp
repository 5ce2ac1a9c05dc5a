// Operator accounts and menu rights.

#include "contracts/names.h"
#include "rights/accounts_sheet.h"
#include "rights/definitions.h"
#include "rights/function_menu.h"
#include "rights/rights_lists_sheet.h"
#include "rights/rights_sheet.h"
#include "rights/tick_tree.h"
#include "rights/tooltip.h"
#include "runtime/core/registry.h"

using namespace perivane;

// Classes of windows, a tree, a menu and a tooltip are all entered by the same call.
void perivane_register(Registry& registry) {
    registry.add_class<rights::w_xt_czrygl>(names::w_xt_czrygl);
    registry.add_class<rights::w_szqx>(names::w_szqx);
    // w_qxsz and w_szqx are two classes whose names hold the same letters in another order, so
    // check both sides of the pair when editing.
    registry.add_class<rights::w_qxsz>(names::w_qxsz);
    registry.add_class<rights::u_tv>(names::u_tv);
    registry.add_class<rights::m_menu>(names::m_menu);
    registry.add_class<rights::nvo_tooltip>(names::nvo_tooltip);

    // The next three names differ only by a prefix or a suffix, yet each has its own definition.
    registry.add_definition(names::dw_xt_zymd, rights::dw_xt_zymd);
    registry.add_definition(names::dw_zymd, rights::dw_zymd);
    registry.add_definition(names::dw_zymd_ly, rights::dw_zymd_ly);
    registry.add_definition(names::dw_output, rights::dw_output);
    registry.add_definition(names::dw_import, rights::dw_import);
}
