#pragma once

#include "contracts/menu_engine.h"
#include "menus/item_table.h"

namespace perivane::menus {

/// The strip at an item's left edge, for its icon or its check mark.
inline constexpr int icon_column_width = 22;

struct Highlight;

/// Paints one item once, selected or not, in the styles of `look`.
class ItemPainter {
public:
    ItemPainter(Canvas& canvas, const MenuLook& look, const Rect& rect, const ust_menuinfo& record);

    void of_drawselectitem();
    void of_drawnormalitem();

private:
    /// Returns the colour for the text on it.
    QColor draw_highlight();
    /// What a highlight covers. One beside the icon column raises that column.
    Rect highlight_area(const Highlight& highlight);
    void draw_background();
    void draw_separator();

    void draw_check_or_icon(int offset);
    void of_drawchecked();
    void of_drawtext(const QColor& colour);
    void draw_embossed_text();

    /// What is painted of the item's present text.
    QString name() const;
    Rect icon_rect(int offset) const;
    Rect name_rect() const;
    Rect shortcut_rect() const;

    Canvas& canvas_;
    const MenuLook& look_;
    Rect rect_;
    const ust_menuinfo& record_;
    const MenuItem& item_;
};

}  // namespace perivane::menus
