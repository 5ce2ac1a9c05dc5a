#pragma once

#include "runtime/data/definition.h"

namespace perivane {

// Layout units in a centimetre.
inline constexpr int centimetre_down = 151;
inline constexpr int centimetre_across = 173;

/// How a list is printed unless the operator says otherwise. A left margin that centres it on A4 reads best; the right
/// one, which the operator cannot change, stays narrow.
inline PrintSettings printed(PrintSettings::Orientation orientation, int left_margin_mm, int zoom = 100) {
    return {.orientation = orientation,
            .margin_top = 2 * centimetre_down,
            .margin_bottom = 2 * centimetre_down,
            .margin_left = left_margin_mm * centimetre_across / 10,
            .zoom = zoom};
}

}  // namespace perivane
