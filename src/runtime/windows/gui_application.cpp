#include "runtime/windows/gui_application.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "runtime/core/script.h"

namespace perivane {
namespace {

#ifdef __SANITIZE_ADDRESS__
/// Whether a thread of Qt's pools is still there, by the name that Qt gives them.
bool a_pooled_thread_runs() {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name == "Thread (pooled)") return true;
    }
    return false;
}

/// Runs after the application has ended, and before the leak check, which was registered before `main`.
void let_pooled_threads_end() {
    using namespace std::chrono_literals;
    if (QCoreApplication::instance()) return;  // its pools have not been told to end
    for (auto waited = 0ms; waited < 5s && a_pooled_thread_runs(); waited += 1ms) std::this_thread::sleep_for(1ms);
}
#endif

}  // namespace

GuiApplication::GuiApplication(int& argc, char** argv) : QApplication(argc, argv) {
#ifdef __SANITIZE_ADDRESS__
    static const bool registered = std::atexit(let_pooled_threads_end) == 0;
    (void)registered;
#endif
}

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
