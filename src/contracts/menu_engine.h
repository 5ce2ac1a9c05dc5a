#pragma once

#include <cstdint>

#include "runtime/windows/menu.h"
#include "runtime/windows/owner_drawn_menu.h"
#include "runtime/windows/window.h"

namespace perivane {

/// A colour as one number: red + 256 × green + 65536 × blue.
using ColourValue = std::int32_t;

inline ColourValue colour_value(const QColor& colour) {
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

/// The settings of the menu engine. They are read whenever an item is painted.
struct MenuLook {
    /// For `menustyle`. With any other number the selected item shows only its text.
    enum : int {
        style_normal = 1,
        style_office2k,
        style_style3,
        style_gradient,
        style_vgradient,
        style_vheadergradient,
        style_vedgegradient,
        style_officexp,
        style_officexp2,
        style_terminal_xp,
        style_color_infobk,
    };
    /// For `menubkstyle`. Any other number counts as `style_bknormal`.
    enum : int { style_bknormal, style_bkwhite, style_bkgray, style_bkgray_xp, style_bkamb };

    int menustyle = style_normal;      ///< the highlight of the selected item
    int menubkstyle = style_bknormal;  ///< the background of the others
    /// The two ends of the gradient highlights.
    ColourValue color_start = colour_value(system_colours::highlight);
    ColourValue color_end = colour_value(system_colours::menu);
};

/// `nvo_supermenu_class`, which paints the items of a window's drop-downs for as long as it lives.
class MenuEngine : public MenuOwner, public MenuLook {
public:
    /// Takes over the items that are visible now. One that shows later has the plain look until the next call.
    virtual void of_registerwindow(Window& aw_win) = 0;
    /// Shows or hides an item, and registers the window again.
    virtual void of_setvisible(MenuItem& am_menu, bool ab_visible) = 0;
    /// Gives a picture to a registered item that has none. `as_itemname` is the item's object name when `as_type` is
    /// "BYID" or "ID", in either case of letters, and otherwise its text.
    virtual void of_setmenuicon(const QString& as_type, const QString& as_itemname, const QString& as_icon) = 0;
};

/// `uo_setmenubmp`, which puts the picture that a visible item's `tag` names in the place of its check mark.
class MenuBitmaps : public Object {
public:
    virtual void uf_setmenu(Window& mwindow) = 0;
    /// For the items below `amenu`, at any depth.
    virtual void uf_setmenubmp(MenuItem& amenu) = 0;
};

}  // namespace perivane
