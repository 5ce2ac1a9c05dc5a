#pragma once

#include "runtime/windows/window.h"

namespace perivane::frame {

/// Shows a picture in the middle of the screen for a second.
class w_splash final : public Window {
public:
    w_splash();

private:
    void on_open() override { start_timer(std::chrono::seconds(1)); }
    void on_timer() override { close_window(); }
};

/// A background picture, to be opened as a sheet. The close-window command takes it for no sheet at all.
class w_mainbmp final : public Window {
public:
    w_mainbmp();
};

}  // namespace perivane::frame
