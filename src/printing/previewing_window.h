#pragma once

#include "printing/printer_settings.h"
#include "runtime/output/print_preview.h"
#include "sheets/shop_window.h"

namespace perivane::printing {

/// What the three printing windows share: a preview of `g_dw`, and the field that zooms it.
class PreviewingWindow : public ShopWindow {
protected:
    /// Where the shared controls stand.
    struct Places {
        Bounds preview;
        int preview_tab;
        Bounds zoom_label;
        Bounds zoom;
        int zoom_tab;
    };

    PreviewingWindow(const QString& title, const Bounds& bounds, const Places& places);

    /// A field with spin buttons for a number from `least` to `most`.
    EditMask& place_number_field(const QString& name, const Bounds& bounds, int tab_order, const QString& mask,
                                 int least, int most);
    EditMask& place_zoom_field(const QString& name, const Bounds& bounds, int tab_order);

    /// Makes `nvo_powerprn`, and shows the rows of `g_dw` under a fresh copy of its definition and the shop's heading.
    void start_preview();

    /// Changes one print setting of the preview.
    template <class Type>
    void set(Type PrintSettings::*setting, std::type_identity_t<Type> value) {
        PrintSettings settings = dw_1.definition().print;
        settings.*setting = std::move(value);
        dw_1.set_print_settings(settings);
    }

    std::unique_ptr<n_powerprinter> nvo_powerprn;  // null while there is no grid to print
    PrintPreview& dw_1;                            // the preview, which holds the settings
    EditMask& em_1;                                // its zoom
};

}  // namespace perivane::printing
