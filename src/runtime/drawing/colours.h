/*
 * Names the colours that painting code shares; system_look.h builds several of the desktop's
 * colours on them, so a change here reaches those too.
 */
#pragma once

#include <QColor>

/// The program's colour scheme.
namespace perivane::colours {

inline constexpr QColor button_face{240, 240, 240};
inline constexpr QColor window{255, 255, 255};
inline constexpr QColor text{28, 32, 36};
// Also the system button_shadow, and so the shaded sides of Canvas::edge.
inline constexpr QColor grey_text{140, 144, 148};
inline constexpr QColor highlight{31, 111, 120};
inline constexpr QColor highlight_text{255, 255, 255};
inline constexpr QColor workspace{196, 208, 211};
inline constexpr QColor border{172, 180, 184};

inline constexpr QColor grid_line{222, 227, 229};
inline constexpr QColor heading{228, 236, 237};
inline constexpr QColor current_row{226, 242, 243};
inline constexpr QColor totals{252, 246, 229};

}  // namespace perivane::colours
