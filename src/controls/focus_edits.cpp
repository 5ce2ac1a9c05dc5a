/*
 * Keeps typed text out of the item list.
 */
#include "controls/focus_edits.h"

#include "runtime/drawing/pictures.h"

namespace perivane::controls {

uo_bz_dropdownpicture::uo_bz_dropdownpicture() {
    setEditable(true);
    setInsertPolicy(NoInsert);
}

void uo_bz_dropdownpicture::add_pictured_item(const QString& text, int picture) {
    // `value` yields an empty name for a number outside the list.
    add_item(text, load_picture(picturename.value(picture - 1)));
}

}  // namespace perivane::controls
