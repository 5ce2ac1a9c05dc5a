/*
 * Makes the one application reachable through a static pointer, set on construction and cleared on
 * destruction.
 */
#include "runtime/core/application.h"

namespace perivane {
namespace {

Application* current_application = nullptr;

}  // namespace

Application::Application() {
    current_application = this;
}

Application::~Application() {
    current_application = nullptr;
}

Application& Application::current() {
    if (!current_application) throw ScriptError("no application is running");
    return *current_application;
}

void Application::halt(int exit_code) {
    // The first code wins, 0 included; `halt` called from `on_halt` returns here.
    if (exit_code_) return;
    exit_code_ = exit_code;
    on_halt(exit_code);
}

}  // namespace perivane
