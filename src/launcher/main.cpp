// perivane: loads the libraries, creates the application object and runs the event loop, in the current shop folder.

#include "contracts/libraries.h"
#include "runtime/core/application.h"
#include "runtime/core/installation.h"
#include "runtime/windows/desktop.h"
#include "runtime/windows/gui_application.h"
#include "runtime/windows/look.h"
#include "runtime/windows/message_box.h"

using namespace perivane;

namespace {

void tell_operator(const QString& reason) {
    message_box("程序错误", reason, BoxIcon::stop);
}

int run_application() {
    load_libraries(library_list);
    const auto application = create_object<Application>(application_name);
    application->on_open();
    if (!application->exit_code()) {
        application->on_halt = [](int /*exit_code*/) { QApplication::exit(); };
        QApplication::exec();
    }

    // The windows go before the database connection does.
    Desktop::instance().close_all();
    QApplication::sendPostedEvents();
    return application->exit_code().value_or(0);
}

}  // namespace

int main(int argc, char** argv) {
    const GuiApplication qt(argc, argv);
    QApplication::setApplicationName("Perivane");
    install_look();
    set_script_error_handler(tell_operator);
    try {
        return run_application();
    } catch (const std::exception& error) {
        report_script_error(error);
        return 1;
    }
}
