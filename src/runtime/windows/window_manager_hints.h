#pragma once

class QWidget;

namespace perivane {

/// Asks the desktop's window manager to offer neither minimising nor maximising `window`. On a desktop without a
/// taskbar a window that has gone to an icon cannot be brought back, and the program would run on unseen.
/// Call it once the window has its flags, before it first shows. Elsewhere than on X11 it does nothing.
void forbid_minimizing(QWidget& window);

/// Sends on to the display server what the program has asked of it so far, such as a closed dialog's withdrawal and
/// the pictures of a repaint, which otherwise wait until the window thread looks for events again. On X11 only.
void send_to_display();

}  // namespace perivane
