#pragma once

#include "runtime/drawing/canvas.h"

namespace perivane::buttons {

/// All that a button's look depends on, at one moment.
struct ButtonFace {
    QSize size;
    QString text;
    QIcon picture;
    int picsize = 0;
    int greyed_picsize = 0;  ///< a disabled button does not stretch its picture
    bool pushed = false;
    bool hot = false;
    bool is_default = false;
    bool enabled = true;
    bool shows_focus = false;

    Rect winrect() const { return {0, 0, size.width(), size.height()}; }
};

/// The button's pixels: its rectangle without the corners.
QRegion button_shape(QSize size);

/// Paints the whole button, in the canvas's font. The caller keeps it within `button_shape`.
void of_drawxpstyle(Canvas& canvas, const ButtonFace& face);

}  // namespace perivane::buttons
