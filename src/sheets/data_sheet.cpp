/*
 * Ties a sheet's window events to the toolbar and to scaling: opening records the size in the
 * globals before `start` may change the bounds, and showing passes `f_xt_resize` the bounds that
 * then hold.
 */
#include "sheets/data_sheet.h"

#include "contracts/functions.h"
#include "contracts/globals.h"

namespace perivane {

void DataSheet::on_open() {
    globals().oldwidth = bounds().width;
    globals().oldheight = bounds().height;
    start();
}

void DataSheet::on_show() {
    f_xt_resize(*this, bounds().width, bounds().height);
}

void DataSheet::on_activate() {
    globals().g_dw = &main_grid();
    offer_commands();
}

void DataSheet::offer_commands() {
    activemenu(commands_, &main_grid());
}

void DataSheet::on_close() {
    closebutton();
}

}  // namespace perivane
