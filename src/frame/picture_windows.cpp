/*
 * Builds two popup windows that each hold a single picture.
 */
#include "frame/picture_windows.h"

#include "runtime/windows/plain_controls.h"

namespace perivane::frame {

w_splash::w_splash() : Window({.bounds = {1152, 704, 2441, 1460}, .kind = WindowKind::popup, .centred = true}) {
    // Slightly larger than the window, 2446 by 1464 against 2441 by 1460, so it reaches past the
    // right and lower edges.
    place<Picture>("p_1", {0, 0, 2446, 1464}, 0, R"(.\sysbmp\flash.bmp)");
}

w_mainbmp::w_mainbmp() : Window({.bounds = {5, 4, 4709, 2836}, .kind = WindowKind::popup}) {
    place<Picture>("p_1", {0, 0, 4667, 2824}, 0, R"(..\sysbmp\main.bmp)");
}

}  // namespace perivane::frame
