/*
 * Walks a menu depth first and sets each item's visibility from the row whose `item_class` equals
 * the item's name.
 */
#include "sheets/menu_rights.h"

#include "contracts/codes.h"
#include "runtime/core/text.h"

namespace perivane {

void apply_menu_rights(MenuItem& menu, const DataStore& rights) {
    for (const auto& item : menu.items()) {
        const int row = rights.find_row([&](const Row& right) { return right["item_class"].text() == item->name(); });
        const QString useable = rights.item(row, "useable").text();
        item->set_visible(!trim_blanks(useable).isEmpty() && useable != codes::denied);
        // Goes on below a hidden item too, so each child's own flag follows its own row.
        apply_menu_rights(*item, rights);
    }
}

}  // namespace perivane
