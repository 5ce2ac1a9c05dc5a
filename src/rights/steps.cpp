/*
 * Checks the current operator's right to a main menu item and, only if it is granted, closes the
 * calling window before running the item's click handler.
 */
#include "rights/steps.h"

#include "contracts/functions.h"
#include "contracts/globals.h"
#include "contracts/main_menu.h"
#include "runtime/windows/message_box.h"

namespace perivane::rights {

void take_step(Window& from, const QString& item_name, const QString& hint) {
    if (!f_jianquan(globals().g_zybh, item_name)) return message_box("提示", "对不起，您没有相应的操作权限\r\n" + hint);
    from.close_window();
    if (MenuItem* menu = main_menu()) menu->item(item_name).on_clicked();
}

}  // namespace perivane::rights
