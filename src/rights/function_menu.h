#pragma once

#include "contracts/function_menus.h"
#include "contracts/names.h"
#include "runtime/windows/menu.h"

namespace perivane::rights {

/// The part of the main menu to which rights can be granted. It is only read, never shown.
class m_menu final : public MenuItem {
public:
    m_menu() : MenuItem(names::m_menu) {
        for (const FunctionMenu& functions : function_menus()) {
            MenuItem& menu = add(functions.name, functions.text);
            for (const FunctionItem& function : functions.items) menu.add(function.name, function.text);
        }
    }
};

}  // namespace perivane::rights
