/*
 * Sizes the shared settings window for set-up alone and gives its two buttons their actions.
 */
#include "printing/setup_dialog.h"

#include "contracts/globals.h"

namespace perivane::printing {

w_pj_print::w_pj_print()
    : SettingsWindow({.height = 1360,
                      .preview = {1070, 28, 1929, 1228},
                      .lower_group_height = 468,
                      .print_button = {64, 1152, 384, 88},
                      .close_button = {571, 1152, 384, 88}}) {
    cb_1.on_clicked = [this] {
        // The settings must reach the grid before the result 1 tells the opener that they were
        // written.
        globals().g_dw->set_print_settings(chosen_settings());
        close_with_return(1);
    };
    cb_3.on_clicked = [this] { close_with_return(0); };
}

}  // namespace perivane::printing
