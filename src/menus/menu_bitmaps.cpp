/*
 * Walks down a menu and gives each visible item with a tag the picture which that tag names,
 * scaled to the size of a check mark.
 */
#include "menus/menu_bitmaps.h"

#include <QApplication>

#include "runtime/core/text.h"
#include "runtime/drawing/pictures.h"
#include "runtime/windows/frame.h"

namespace perivane::menus {
namespace {

/// Null when the picture is missing or damaged.
QIcon as_check_mark(const QIcon& picture) {
    if (picture.isNull()) return {};
    const qreal scale = qApp->devicePixelRatio();
    // `QIcon::pixmap` may return less than the size asked for, so the result is scaled as well.
    QPixmap mark = picture.pixmap(system_metrics::menu_check, scale).scaled(system_metrics::menu_check * scale);
    mark.setDevicePixelRatio(scale);
    return mark;
}

}  // namespace

void uo_setmenubmp::uf_setmenu(Window& mwindow) {
    if (auto* frame = dynamic_cast<Frame*>(&mwindow)) uf_setmenubmp(frame->menu());
}

void uo_setmenubmp::uf_setmenubmp(MenuItem& amenu) {
    for (const auto& item : amenu.items()) {
        // Skips everything below a hidden item too.
        if (!item->visible()) continue;
        // A blank tag leaves the icon alone; a picture that fails to load clears it.
        if (!trim_blanks(item->tag).isEmpty())
            item->action().setIcon(as_check_mark(load_picture(item->tag, PictureUse::bitmap)));
        uf_setmenubmp(*item);
    }
}

}  // namespace perivane::menus
