/*
 * Builds the preview and its zoom field, and fills the preview from `g_dw` when a derived window
 * calls `start_preview`. Each setting then goes through `set`, which changes one member of the
 * preview's print settings.
 */
#include "printing/previewing_window.h"

#include "contracts/globals.h"
#include "sheets/shop_heading.h"

namespace perivane::printing {

PreviewingWindow::PreviewingWindow(const QString& title, const Bounds& bounds, const Places& places)
    : ShopWindow({.title = title, .bounds = bounds, .kind = WindowKind::response, .trim = Trim::control_menu}),
      dw_1(place<PrintPreview>("dw_1", places.preview, places.preview_tab)),
      em_1(place_zoom_field("em_1", places.zoom, places.zoom_tab)) {
    place_label("st_3", "预览比例（%）", places.zoom_label, Qt::AlignHCenter);
    // Text that is not a number gives 0.
    em_1.on_modified = [this] { set(&PrintSettings::preview_zoom, em_1.text().toInt()); };
}

EditMask& PreviewingWindow::place_number_field(const QString& name, const Bounds& bounds, int tab_order,
                                               const QString& mask, int least, int most) {
    auto& field = place<EditMask>(name, bounds, tab_order, mask);
    field.set_spin(least, most);
    field.setAlignment(Qt::AlignHCenter);
    return field;
}

EditMask& PreviewingWindow::place_zoom_field(const QString& name, const Bounds& bounds, int tab_order) {
    EditMask& field = place_number_field(name, bounds, tab_order, "####", 1, largest_zoom);
    field.set_text("100");
    return field;
}

// `g_dw` must hold a grid; callers test that first.
void PreviewingWindow::start_preview() {
    nvo_powerprn = std::make_unique<n_powerprinter>();
    Grid& printed = *globals().g_dw;
    dw_1.set_data_object(printed.data_object());
    dw_1.set_transaction(sqlca());
    printed.share_data(dw_1);
    // The constructor filled in "100" before this handler was attached, so it is called by hand.
    // The settings come after `set_data_object` because `set` starts from the present
    // definition's.
    em_1.on_modified();
    set(&PrintSettings::preview_rulers, true);
    set(&PrintSettings::preview, true);
    set(&PrintSettings::heading, shop_heading());
}

}  // namespace perivane::printing
