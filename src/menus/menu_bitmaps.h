#pragma once

#include "contracts/menu_engine.h"

namespace perivane::menus {

/// Pictures for menus in the plain look, named by the items' tags. The menu engine does not show them.
class uo_setmenubmp final : public MenuBitmaps {
public:
    void uf_setmenu(Window& mwindow) override;
    void uf_setmenubmp(MenuItem& amenu) override;
};

}  // namespace perivane::menus
