#pragma once

#include <functional>

#include "runtime/drawing/canvas.h"
#include "runtime/drawing/fonts.h"

namespace perivane::test {

using Painting = std::function<void(Canvas&)>;

/// The colour of a pixel that nothing has painted.
inline constexpr QColor untouched{0, 200, 0};

/// What `paint` leaves on a canvas of that size, at that display scale.
inline QImage painted(QSize size, int scale, const Painting& paint) {
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(untouched);
    QPainter painter(&image);
    painter.setFont(make_font());
    Canvas canvas(painter);
    paint(canvas);
    return image;
}

}  // namespace perivane::test
