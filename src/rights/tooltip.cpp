/*
 * Cuts each tip text to a byte limit before the inherited registration or update gets it, and
 * reports a negative id from registration in a box.
 */
#include "rights/tooltip.h"

#include "runtime/core/text.h"
#include "runtime/windows/message_box.h"

namespace perivane::rights {
namespace {

constexpr int first_text_bytes = 79;
constexpr int later_text_bytes = 254;

}  // namespace

int nvo_tooltip::addtool(Control& object, const QString& tiptext, int flags) {
    const int uid = register_tool(object, gbk_left(tiptext, first_text_bytes), flags);
    if (uid < 0) message_box("Error", "Cannot register object in the toolwindow control!", BoxIcon::stop);
    return uid;
}

void nvo_tooltip::settiptext(Control& object, int uid, const QString& tiptext) {
    // The qualified name matters: a plain call would find this method again and never end.
    TooltipObject::settiptext(object, uid, gbk_left(tiptext, later_text_bytes));
}

}  // namespace perivane::rights
