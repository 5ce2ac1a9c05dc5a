#pragma once

#include <vector>

#include "contracts/shared_controls.h"
#include "runtime/windows/edit_mask.h"
#include "runtime/windows/plain_controls.h"
#include "runtime/windows/window.h"

namespace perivane {

/// A window with short ways to place the controls that the shop's windows are made of.
class ShopWindow : public Window {
protected:
    using Window::Window;

    /// A `u_datawindow` over the named definition, bound to `sqlca`.
    SheetGrid& place_grid(const QString& name, const QString& data_object, const Bounds& bounds, int tab_order);
    /// A grid without the verbs and the heading sort, bound to `sqlca`.
    Grid& place_plain_grid(const QString& name, const QString& data_object, const Bounds& bounds, int tab_order);
    /// A `uo_button_xp`. Bounds without a height get the usual one.
    PictureButton& place_button(const QString& name, const QString& text, const QString& picname, Bounds bounds,
                                int tab_order);
    StaticText& place_label(const QString& name, const QString& text, const Bounds& bounds,
                            Qt::Alignment alignment = Qt::AlignLeft);
    /// A "yyyy-mm-dd" field with spin buttons.
    EditMask& place_date_field(const QString& name, const Bounds& bounds, int tab_order);

    /// Whether every date field is empty or holds a whole date. The first that does not is refused, with the cursor in
    /// it, and the rest are not asked.
    bool accept_dates();

private:
    std::vector<EditMask*> date_fields_;
};

}  // namespace perivane
