#include "runtime/windows/gui_application.h"

#include "runtime/core/script.h"

namespace perivane {

bool GuiApplication::notify(QObject* receiver, QEvent* event) {
    // Input reaches a window first, which hands it on to its widgets.
    const bool is_input = (receiver->isWindowType() && event->isInputEvent()) || event->type() == QEvent::Shortcut;
    const bool handled = QApplication::notify(receiver, event);
    if (is_input) {
        const ScriptScope keeps_the_receiver_alive;
        sendPostedEvents(this, QEvent::MetaCall);
    }
    return handled;
}

}  // namespace perivane
