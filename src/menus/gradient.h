#pragma once

#include "contracts/menu_engine.h"

namespace perivane::menus {

/// The red, green and blue of a `ColourValue`.
struct ColourParts {
    int r;
    int g;
    int b;

    bool operator==(const ColourParts&) const = default;
};

ColourParts of_color2rgb(ColourValue lg_color);

/// Fills `rect` with bands from `color_start` to `color_end`, laid out as `menustyle` asks. Steps of colour and the
/// thickness of a band are whole numbers; the last band takes up the room that is left.
void of_fillwithgradient(Canvas& canvas, const Rect& rect, const MenuLook& look);

}  // namespace perivane::menus
