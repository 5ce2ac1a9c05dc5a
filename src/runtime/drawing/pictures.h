#pragma once

#include <QIcon>
#include <QString>

namespace perivane {

/// Where a picture is shown, which decides the files that will do for it.
enum class PictureUse {
    whole,
    /// On a button or in a menu. Only a stock picture, an icon file or a bitmap file will do, and the colour of a
    /// bitmap's top-left pixel is transparent.
    icon,
    /// In the place of a menu item's check mark. Only a bitmap file will do, whatever its name, and it is shown whole.
    bitmap,
};

/// The picture called `name`: a stock picture ("Save!") or a file (".\sysbmp\up.bmp"). Null when it is missing or
/// damaged. The program's own pictures come from their drawings, so they are sharp at any size and display scale.
/// Each is read once.
QIcon load_picture(const QString& name, PictureUse use = PictureUse::whole);

/// The size in pixels at which the picture was drawn; empty when there is no such picture.
QSize picture_size(const QString& name);

}  // namespace perivane
