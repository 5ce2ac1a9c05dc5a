#pragma once

#include <QColor>
#include <optional>

namespace perivane::buttons {

/// One layer of the frame around a button.
struct Bevel {
    QColor left;
    QColor right;
    QColor top;
    QColor bottom;
};

/// The colours of a button in one state.
struct ColourScheme {
    QColor shade_start;
    int shade_step;  ///< added to red, green and blue on the way down
    Bevel outer;
    Bevel inner;
    std::optional<QColor> corner_blend;  ///< softens the inside of the corners
};

inline constexpr ColourScheme pushed_scheme{
    .shade_start = {221, 220, 213},
    .shade_step = 1,
    .outer = {{218, 215, 206}, {228, 227, 220}, {220, 216, 207}, {242, 241, 238}},
    .inner = {{224, 221, 212}, {225, 224, 217}, {223, 219, 210}, {239, 238, 235}},
};

inline constexpr ColourScheme hot_scheme{
    .shade_start = {254, 254, 250},
    .shade_step = -1,
    .outer = {{255, 239, 240}, {253, 213, 129}, {255, 245, 233}, {229, 151, 0}},
    .inner = {{252, 216, 123}, {251, 207, 114}, {253, 226, 147}, {248, 179, 48}},
};

inline constexpr ColourScheme default_scheme{
    .shade_start = {255, 255, 252},
    .shade_step = -1,
    .outer = {{160, 190, 236}, {161, 197, 239}, {188, 212, 246}, {137, 173, 228}},
    .inner = {{155, 185, 231}, {163, 200, 242}, {185, 209, 243}, {105, 130, 238}},
};

inline constexpr ColourScheme normal_scheme{
    .shade_start = {254, 254, 250},
    .shade_step = -1,
    .outer = {{246, 246, 242}, {231, 228, 221}, {253, 253, 253}, {221, 220, 210}},
    .inner = {{243, 243, 240}, {238, 237, 230}, {252, 252, 252}, {230, 227, 218}},
    .corner_blend = QColor(191, 206, 220),
};

}  // namespace perivane::buttons
