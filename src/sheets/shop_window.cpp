/*
 * Places grids, buttons, labels and date fields on a window and gives them their common settings.
 * Both kinds of grid get `sqlca` as their transaction before they are returned, so callers can
 * retrieve at once. Date fields are also remembered in the order they are placed, and
 * `accept_dates` goes through them in that order.
 */
#include "sheets/shop_window.h"

#include <algorithm>

#include "contracts/globals.h"

namespace perivane {
namespace {

constexpr int button_height = 96;

}  // namespace

SheetGrid& ShopWindow::place_grid(const QString& name, const QString& data_object, const Bounds& bounds,
                                  int tab_order) {
    auto& grid = place_registered<SheetGrid>("u_datawindow", name, bounds, tab_order);
    grid.set_data_object(data_object);
    grid.set_transaction(sqlca());
    return grid;
}

Grid& ShopWindow::place_plain_grid(const QString& name, const QString& data_object, const Bounds& bounds,
                                   int tab_order) {
    auto& grid = place<Grid>(name, bounds, tab_order, data_object);
    grid.set_transaction(sqlca());
    return grid;
}

PictureButton& ShopWindow::place_button(const QString& name, const QString& text, const QString& picname, Bounds bounds,
                                        int tab_order) {
    // Only a height of exactly 0 is replaced; `bounds` is taken by value, so the caller's own
    // stays as it was.
    if (bounds.height == 0) bounds.height = button_height;
    auto& button = place_registered<PictureButton>("uo_button_xp", name, bounds, tab_order);
    button.setText(text);
    button.picname = picname;
    button.havefocusrect = true;  // whoever works by keyboard has to see what Enter will press
    return button;
}

StaticText& ShopWindow::place_label(const QString& name, const QString& text, const Bounds& bounds,
                                    Qt::Alignment alignment) {
    return place<StaticText>(name, bounds, 0, text, alignment);
}

EditMask& ShopWindow::place_date_field(const QString& name, const Bounds& bounds, int tab_order) {
    auto& field = place<EditMask>(name, bounds, tab_order, "yyyy-mm-dd");
    field.set_spin();
    // Without this entry `accept_dates` would pass over the field and a search could run on a
    // half-typed date.
    date_fields_.push_back(&field);
    return field;
}

bool ShopWindow::accept_dates() {
    // `all_of` stops at the first refusal, which leaves the cursor in that field. A window without
    // date fields passes.
    return std::ranges::all_of(date_fields_, &EditMask::accept_text);
}

}  // namespace perivane
