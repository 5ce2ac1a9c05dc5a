#pragma once

#include <QPainter>

namespace perivane {

inline constexpr int ruler_thickness = 18;

/// Paints a centimetre scale for one page along the top or the left edge of the painter. The page begins at `start` and
/// is `length` pixels long, shown at `zoom` times its true size.
void paint_ruler(QPainter& painter, Qt::Orientation direction, int start, int length, double zoom);

}  // namespace perivane
