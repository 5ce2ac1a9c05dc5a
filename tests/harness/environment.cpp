/*
 * Prepares the process for running tests without a display. The platform variable and message
 * handler are set before the Qt application exists; the look, libraries and script error handler
 * come after it.
 */
#include "harness/environment.h"

#include <gtest/gtest.h>

#include <iostream>

#include "contracts/libraries.h"
#include "runtime/core/installation.h"
#include "runtime/core/script.h"
#include "runtime/windows/look.h"

namespace perivane::test {
namespace {

/// The screen in memory complains of everything that only a window manager could do.
void print_real_warnings(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
    // Drops just the messages with this prefix; everything else still reaches stderr.
    if (!message.startsWith("This plugin does not support")) std::cerr << message.toStdString() << '\n';
}

}  // namespace

void use_screen_in_memory() {
    const QString screen = qEnvironmentVariable("QT_SCALE_FACTOR") == "2" ? "screen@2x.json" : "screen.json";
    const QString in_memory = "offscreen:configfile=" SCREEN_FOLDER "/" + screen;
    // PERIVANE_TEST_PLATFORM wins when set, and a QT_QPA_PLATFORM set beforehand is overwritten
    // either way.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("PERIVANE_TEST_PLATFORM", in_memory).toUtf8());
    qInstallMessageHandler(print_real_warnings);
}

void load_program() {
    install_look();
    load_libraries(library_list);
    fail_on_script_errors();
}

void fail_on_script_errors() {
    // ADD_FAILURE is not fatal, so the test runs on after a script error.
    set_script_error_handler([](const QString& reason) { ADD_FAILURE() << "script error: " << reason.toStdString(); });
}

}  // namespace perivane::test
