#include "menus/gradient.h"

namespace perivane::menus {
namespace {

/// Where a gradient begins.
enum class Origin { left, top, top_and_bottom };

/// How one highlight style lays out its bands of colour.
struct Layout {
    Origin origin;
    int bands;
    /// The bands take only half the height, and run from the end colour back to the start colour.
    bool halved = false;
};

Layout layout_of(int menustyle) {
    switch (menustyle) {
        case MenuLook::style_vgradient: return {Origin::top, 19};
        case MenuLook::style_vheadergradient: return {Origin::top, 10, true};
        case MenuLook::style_vedgegradient: return {Origin::top_and_bottom, 10, true};
        default: return {Origin::left, 29};
    }
}

/// What is left of `rect` beyond the first `offset` pixels from the origin.
Rect beyond(const Rect& rect, Origin origin, int offset) {
    if (origin == Origin::left) return rect.adjusted(offset, 0, 0, 0);
    return rect.adjusted(0, offset, 0, origin == Origin::top_and_bottom ? -offset : 0);
}

}  // namespace

ColourParts of_color2rgb(ColourValue lg_color) {
    return {lg_color % 256, lg_color / 256 % 256, lg_color / 65536};
}

void of_fillwithgradient(Canvas& canvas, const Rect& rect, const MenuLook& look) {
    const Layout layout = layout_of(look.menustyle);
    const int extent = layout.origin == Origin::left ? rect.width() : rect.height();
    const int thickness = (layout.halved ? extent / 2 : extent) / layout.bands;
    ColourParts from = of_color2rgb(look.color_start);
    ColourParts to = of_color2rgb(look.color_end);
    if (layout.halved) std::swap(from, to);

    // Each band fills all that the bands before it have left, and the next one paints over the most of that.
    for (int band = 1; band <= layout.bands; ++band) {
        const auto part = [&](int start, int end) {
            return std::clamp(start + band * ((end - start) / layout.bands), 0, 255);
        };
        canvas.fill(beyond(rect, layout.origin, (band - 1) * thickness),
                    {part(from.r, to.r), part(from.g, to.g), part(from.b, to.b)});
    }
}

}  // namespace perivane::menus
