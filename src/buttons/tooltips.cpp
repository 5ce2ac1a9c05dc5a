/*
 * Passes each request on to a tip window that is made only when the first tool is added; until
 * then the other calls do nothing.
 */
#include "buttons/tooltips.h"

#include "runtime/drawing/units.h"

namespace perivane::buttons {

int nvo_tooltips::addtool(Control& object, const QString& tiptext, int flags) {
    // `tipstyle` counts only at this moment, and any value but the balloon's gives a plain window.
    if (!hwndtt)
        hwndtt = std::make_unique<TipWindow>(tipstyle == style_balloontip ? TipShape::balloon : TipShape::plain);
    return register_tool(object, tiptext, flags);
}

int nvo_tooltips::removetool(Control& ado_object, int ai_toolid) {
    if (hwndtt) hwndtt->remove_tool(ado_object.widget(), ai_toolid);
    return 1;
}

void nvo_tooltips::hidetip() {
    if (hwndtt) hwndtt->relay_press();
}

void nvo_tooltips::setmaxwidth(int al_maxwidth) {
    // The width is converted by the horizontal scale, as the window counts in pixels.
    if (hwndtt) hwndtt->set_max_width(pixels_across(al_maxwidth));
}

void nvo_tooltips::settiptitle(TipIcon ai_icon, const QString& as_title) {
    if (hwndtt) hwndtt->set_title(ai_icon, as_title);
}

void nvo_tooltips::settipbkcolor(const QColor& aul_color) {
    if (hwndtt) hwndtt->set_back_colour(aul_color);
}

}  // namespace perivane::buttons
