// The login, the frame and its menu.

#include "contracts/names.h"
#include "frame/about_window.h"
#include "frame/frame_window.h"
#include "frame/login_window.h"
#include "frame/main_menu.h"
#include "frame/password_change_window.h"
#include "frame/picture_windows.h"
#include "frame/socket_data.h"
#include "frame/toolbar_commands.h"
#include "runtime/core/registry.h"

using namespace perivane;

void perivane_register(Registry& registry) {
    registry.add_class<frame::w_zc>(names::w_zc);
    registry.add_class<frame::w_gkl>(names::w_gkl);
    registry.add_class<frame::w_main>(names::w_main);
    registry.add_class<frame::m_main>(names::m_main);
    registry.add_class<frame::w_about>(names::w_about);
    registry.add_class<frame::w_splash>(names::w_splash);
    // close_active_sheet compares a sheet's class name with this one to decide whether to close
    // the frame instead.
    registry.add_class<frame::w_mainbmp>(names::w_mainbmp);
    registry.add_structure<frame::s_wsadata>(names::s_wsadata);
    // These two are the toolbar calls open to other libraries; add_command_menu has no entry, so
    // it cannot be reached through the registry.
    registry.add_function(activemenu, frame::activemenu);
    registry.add_function(closebutton, frame::closebutton);
}
