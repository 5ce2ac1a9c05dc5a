#pragma once

#include "runtime/windows/help_viewer.h"
#include "runtime/windows/menu.h"

namespace perivane::frame {

/// The frame's menu: the five function menus, the hidden menu of toolbar commands, and the help menu.
class m_main final : public MenuItem {
public:
    m_main();

private:
    void add_help_menu();
    void show_help(const QString& page);

    std::unique_ptr<HelpViewer> help_viewer_;  // made when it is first needed
};

}  // namespace perivane::frame
