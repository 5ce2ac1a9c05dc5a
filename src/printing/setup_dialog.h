#pragma once

#include "printing/settings_window.h"

namespace perivane::printing {

/// The print dialog that only sets up: it writes the settings onto `g_dw` and prints nothing.
/// Its opener gets the `int` 1 when they were written, 0 from the close button, and nothing otherwise.
class w_pj_print final : public SettingsWindow {
public:
    w_pj_print();
};

}  // namespace perivane::printing
