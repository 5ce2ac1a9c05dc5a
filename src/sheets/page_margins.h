#pragma once

#include "runtime/data/definition.h"

namespace perivane {

/// How a list is printed unless the operator says otherwise. A left margin that centres it on A4 reads best; the right
/// one, which the operator cannot change, stays narrow.
inline PrintSettings printed(PrintSettings::Orientation orientation, int left_margin_mm, int zoom = 100) {
    constexpr int units_a_centimetre_across = 173;
    constexpr int two_centimetres_down = 302;
    return {.orientation = orientation,
            .margin_top = two_centimetres_down,
            .margin_bottom = two_centimetres_down,
            .margin_left = left_margin_mm * units_a_centimetre_across / 10,
            .zoom = zoom};
}

}  // namespace perivane
