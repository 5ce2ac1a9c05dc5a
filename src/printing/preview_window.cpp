/*
 * Opens a preview of `g_dw` with a zoom field, a print button and a close button. The base class
 * builds the preview and its zoom; this class connects the buttons and the window's events.
 */
#include "printing/preview_window.h"

#include "contracts/functions.h"
#include "contracts/globals.h"
#include "sheets/shop_heading.h"

namespace perivane::printing {

w_morvanec_preview::w_morvanec_preview()
    : PreviewingWindow("预览", {0, 0, 3602, 1920},
                       {.preview = {0, 112, 3584, 1720},
                        .preview_tab = 10,
                        .zoom_label = {960, 40, 375, 60},
                        .zoom = {1339, 32, 242, 68},
                        .zoom_tab = 20}) {
    place<GroupBox>("gb_1", {0, 0, 3584, 108}, 0);
    cb_1.on_clicked = [this] { print(); };
    cb_3.on_clicked = [this] { close_window(); };
}

void w_morvanec_preview::on_open() {
    // `start_preview` dereferences `g_dw`, so it must not run without a grid. The window then
    // opens with an empty preview.
    if (globals().g_dw) start_preview();
    globals().oldwidth = bounds().width;
    globals().oldheight = bounds().height;
}

void w_morvanec_preview::on_show() {
    f_xt_resize(*this, bounds().width, bounds().height);
}

void w_morvanec_preview::on_activate() {
    activemenu("", &dw_1);  // pages take none of the toolbar's commands
}

/// With `g_dw`'s own settings, under the heading that the preview shows.
void w_morvanec_preview::print() {
    // Prints the grid itself and not `dw_1`, so the zoom chosen here does not reach the paper.
    if (Grid* printed = globals().g_dw.get()) print_under_shop_heading(*printed);
}

void w_morvanec_preview::on_close() {
    closebutton();
}

}  // namespace perivane::printing
