#pragma once

#include "runtime/windows/menu.h"

namespace perivane::frame {

/// The frame's menu: the five function menus, the hidden menu of toolbar commands, and the help menu.
class m_main final : public MenuItem {
public:
    m_main();
};

}  // namespace perivane::frame
