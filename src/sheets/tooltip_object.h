#pragma once

#include "runtime/windows/control.h"
#include "runtime/windows/tip_window.h"

namespace perivane {

/// What the tooltip objects of the buttons and of the rights window have in common. Each makes `hwndtt` at its own
/// time; until then the operations do nothing.
class TooltipObject : public Object {
public:
    std::unique_ptr<TipWindow> hwndtt;
    int toolid = 1;  ///< what the next tool gets

    /// The pointer has moved to `position` in the control.
    void relaymsg(Control& object, QPoint position) {
        if (hwndtt) hwndtt->relay_move(object.widget(), position);
    }
    void settiptext(Control& object, int uid, const QString& tiptext) {
        if (hwndtt) hwndtt->set_tool_text(object.widget(), uid, tiptext);
    }
    /// In pixels; `right` and `bottom` lie outside.
    void updatetiprect(Control& object, int uid, int left, int top, int right, int bottom) {
        if (hwndtt) hwndtt->set_tool_area(object.widget(), uid, {left, top, right - left, bottom - top});
    }
    void settrack(Control& object, int uid, bool status) {
        if (hwndtt) hwndtt->track(object.widget(), uid, status);
    }
    void settipposition(int x, int y) {
        if (hwndtt) hwndtt->set_track_position({x, y});
    }
    void setfont(const QFont& hfont) {
        if (hwndtt) hwndtt->set_font(hfont);
    }

protected:
    /// The new tool's id, or -1 when it is refused. The id is used up either way.
    int register_tool(Control& object, const QString& tiptext, int flags) {
        const int uid = toolid++;
        return hwndtt && hwndtt->add_tool(object.widget(), uid, tiptext, flags) ? uid : -1;
    }
};

}  // namespace perivane
