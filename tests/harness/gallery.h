#pragma once

#include <QWidget>

namespace perivane::test {

/// Leaves a picture of the widget in build/gallery/<name>.png, at the display scale that QT_SCALE_FACTOR asks for.
void save_to_gallery(QWidget& widget, const QString& name);

}  // namespace perivane::test
