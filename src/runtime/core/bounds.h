#pragma once

namespace perivane {

/// A place and a size in layout units, in which all windows, controls and grid objects are designed.
struct Bounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const Bounds&) const = default;
};

}  // namespace perivane
