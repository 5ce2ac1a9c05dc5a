#pragma once

#include "sheets/tooltip_object.h"

namespace perivane::buttons {

/// The tips of a button. The first `addtool` makes the tip window; what is set before that is lost.
class nvo_tooltips final : public TooltipObject {
public:
    static constexpr int style_normal = 0;
    static constexpr int style_balloontip = 1;

    int tipstyle = style_normal;  ///< read when the window is made

    /// `flags` is a sum of `ToolFlag`s. The new tool's id, or -1.
    int addtool(Control& object, const QString& tiptext, int flags);
    /// Always 1, also for a tool that is not there.
    int removetool(Control& ado_object, int ai_toolid);

    void hidetip();
    bool tipvisible() const { return hwndtt && hwndtt->isVisible(); }

    /// In layout units.
    void setmaxwidth(int al_maxwidth);
    void settiptitle(TipIcon ai_icon, const QString& as_title);
    void settipbkcolor(const QColor& aul_color);
};

}  // namespace perivane::buttons
