/*
 * Grabs a settled widget as a PNG into the gallery folder beside the executable's own folder.
 */
#include "harness/gallery.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "harness/input.h"

namespace perivane::test {

void save_to_gallery(QWidget& widget, const QString& name) {
    settle();
    const QDir gallery(QCoreApplication::applicationDirPath() + "/../gallery");
    const QString scale = widget.devicePixelRatio() > 1 ? QString("@%1x").arg(widget.devicePixelRatio()) : "";
    EXPECT_TRUE(gallery.mkpath(".") && widget.grab().save(gallery.filePath(name + scale + ".png")));
}

}  // namespace perivane::test
