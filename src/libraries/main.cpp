// The login, the frame and its menu.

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
    registry.add_class<frame::w_zc>("w_zc");
    registry.add_class<frame::w_gkl>("w_gkl");
    registry.add_class<frame::w_main>("w_main");
    registry.add_class<frame::m_main>("m_main");
    registry.add_class<frame::w_about>("w_about");
    registry.add_class<frame::w_splash>("w_splash");
    registry.add_class<frame::w_mainbmp>("w_mainbmp");
    registry.add_structure<frame::s_wsadata>("s_wsadata");
    registry.add_function(activemenu, frame::activemenu);
    registry.add_function(closebutton, frame::closebutton);
}
