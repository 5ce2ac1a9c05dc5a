#pragma once

#include "sheets/tooltip_object.h"

namespace perivane::rights {

/// Plain tips for the controls of a window. Its tip window exists for as long as it does.
class nvo_tooltip final : public TooltipObject {
public:
    nvo_tooltip() { hwndtt = std::make_unique<TipWindow>(); }

    /// Makes the whole control a tool, with the `ToolFlag`s in `flags`. The tool's id, or -1 after a box.
    int addtool(Control& object, const QString& tiptext, int flags);
    /// Unlike `TooltipObject::settiptext`, this cuts a long text short.
    void settiptext(Control& object, int uid, const QString& tiptext);
};

}  // namespace perivane::rights
