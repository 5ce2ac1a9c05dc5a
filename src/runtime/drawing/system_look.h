#pragma once

#include <QColor>
#include <QSize>

#include "runtime/drawing/colours.h"

/// The colours of the desktop's standard parts, for controls that paint themselves.
namespace perivane::system_colours {

inline constexpr QColor background{58, 110, 128};
inline constexpr QColor active_caption{22, 82, 90};
inline constexpr QColor highlight = colours::highlight;
inline constexpr QColor highlight_text = colours::highlight_text;
inline constexpr QColor menu = colours::window;
inline constexpr QColor menu_text = colours::text;
inline constexpr QColor button_face = colours::button_face;
inline constexpr QColor button_highlight{255, 255, 255};
inline constexpr QColor button_shadow = colours::grey_text;
inline constexpr QColor info_background{255, 255, 225};

}  // namespace perivane::system_colours

/// The sizes of the desktop's standard parts, in pixels.
namespace perivane::system_metrics {

inline constexpr int menu_height = 19;
inline constexpr QSize menu_check{13, 13};

}  // namespace perivane::system_metrics
