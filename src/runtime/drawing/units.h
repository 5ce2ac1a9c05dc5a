#pragma once

#include <QRect>
#include <algorithm>
#include <cmath>

#include "runtime/core/bounds.h"

namespace perivane {

// Layout units and pixels at 96 dpi. Qt scales from there to the screen's own density.

inline int pixels_across(int units) {
    return static_cast<int>(std::lround(units * 7 / 32.0));
}
inline int pixels_down(int units) {
    return static_cast<int>(std::lround(units / 4.0));
}
inline int units_across(int pixels) {
    return static_cast<int>(std::lround(pixels * 32 / 7.0));
}
inline int units_down(int pixels) {
    return pixels * 4;
}

/// Converts the edges, not the size, so that bounds which touch still touch in pixels.
inline QRect to_pixels(const Bounds& bounds) {
    const QPoint corner(pixels_across(bounds.x), pixels_down(bounds.y));
    return {corner, QSize(pixels_across(bounds.right()) - corner.x(), pixels_down(bounds.bottom()) - corner.y())};
}

inline Bounds to_units(const QRect& rect) {
    return {units_across(rect.x()), units_down(rect.y()), units_across(rect.width()), units_down(rect.height())};
}

/// `rect` moved into `area`; when it is too large, its top left corner is.
inline QRect moved_into(QRect rect, const QRect& area) {
    rect.moveRight(std::min(rect.right(), area.right()));
    rect.moveBottom(std::min(rect.bottom(), area.bottom()));
    rect.moveTo(std::max(rect.left(), area.left()), std::max(rect.top(), area.top()));
    return rect;
}

}  // namespace perivane
