#pragma once

#include "contracts/functions.h"
#include "runtime/windows/menu.h"

// The buttons that act on the window in use. They are the toolbar faces of a menu that never shows.
namespace perivane::frame {

void add_command_menu(MenuItem& bar);

void activemenu(const QString& menu, StoreView* dw);
void closebutton();

}  // namespace perivane::frame
