#include "menus/item_painter.h"

#include <array>

#include "menus/gradient.h"
#include "menus/item_text.h"

namespace perivane::menus {

/// What the highlight of a selected item covers.
enum class Cover {
    whole,
    /// The item right of its raised icon column, or all of it when the item has nothing for that column.
    beside_icon,
    /// The same, but reaching the menu's left edge when the item has nothing for its icon column.
    beside_icon_to_edge,
    /// The item less its icon column, and a margin of a pixel or two.
    text_part,
};

/// The look of the selected item.
struct Highlight {
    int style;
    Cover cover;
    std::optional<QColor> inside;  ///< nothing for a gradient
    std::optional<QColor> frame = std::nullopt;
    /// From the item's corner to its check mark or icon; nothing where they do not show.
    std::optional<int> icon_offset = std::nullopt;
    /// Nothing keeps the menu's text colour.
    std::optional<QColor> text = std::nullopt;
};

namespace {

constexpr QColor black{0, 0, 0};
constexpr QColor white{255, 255, 255};

constexpr int icon_size = 16;
/// From the item's corner to its icon's. On a framed highlight the icon stands one pixel out of its place.
constexpr int icon_offset = 3;
constexpr int lifted_icon_offset = 2;

using enum Cover;
using L = MenuLook;
constexpr std::optional<QColor> gradient;
constexpr QColor selection = system_colours::highlight;
constexpr QColor desktop = system_colours::background;
constexpr QColor tip_back = system_colours::info_background;
constexpr QColor lit_text = system_colours::highlight_text;
constexpr int lifted = lifted_icon_offset;

// clang-format off
constexpr std::array highlights{
    //        style                     covers       inside                 frame                icon         text
    Highlight{L::style_normal,          whole,       selection,             {},                  icon_offset, lit_text},
    Highlight{L::style_office2k,        beside_icon, selection,             {},                  {},          lit_text},
    Highlight{L::style_style3,          beside_icon_to_edge, desktop,       {},                  {},          lit_text},
    Highlight{L::style_gradient,        beside_icon, gradient,              {},                  {},          lit_text},
    Highlight{L::style_vgradient,       beside_icon, gradient,              {},                  {},          lit_text},
    Highlight{L::style_vheadergradient, beside_icon, gradient,              {},                  {},          lit_text},
    Highlight{L::style_vedgegradient,   beside_icon, gradient,              {},                  {},          lit_text},
    Highlight{L::style_officexp,        whole,       QColor{185, 185, 215}, QColor{80, 80, 165}, lifted},
    Highlight{L::style_officexp2,       whole,       QColor{255, 196, 136}, QColor{255, 131, 6}, lifted},
    Highlight{L::style_terminal_xp,     whole,       QColor{192, 192, 192}, black,               lifted},
    Highlight{L::style_color_infobk,    text_part,   tip_back,              black,               lifted},
};
// clang-format on

/// The look of the items that are not selected.
struct Background {
    int style;
    QColor fill;
    int column_width = 0;
    QColor column;
    /// Of the lines beside the column, if it has any. Separators then keep out of the column.
    std::optional<QColor> lines;
    /// A line also closes the column at the top of the menu.
    bool closed = false;
};

constexpr std::array backgrounds{
    Background{MenuLook::style_bknormal, system_colours::menu},
    Background{MenuLook::style_bkwhite, white, 20, {240, 240, 240}, QColor{200, 200, 200}},
    Background{MenuLook::style_bkgray, {221, 227, 235}, 20, {156, 171, 186}, QColor{127, 136, 147}, true},
    Background{MenuLook::style_bkgray_xp, white, 20, {192, 192, 192}, QColor{127, 136, 147}, true},
    Background{MenuLook::style_bkamb, white, icon_column_width, system_colours::button_face},
};

constexpr QColor short_separator{172, 168, 153};
constexpr QColor long_separator{128, 128, 128};

const Background& background_of(const MenuLook& look) {
    const auto* found = std::ranges::find(backgrounds, look.menubkstyle, &Background::style);
    return found == backgrounds.end() ? backgrounds.front() : *found;
}

}  // namespace

ItemPainter::ItemPainter(Canvas& canvas, const MenuLook& look, const Rect& rect, const ust_menuinfo& record)
    : canvas_(canvas), look_(look), rect_(rect), record_(record), item_(*record.menupt) {}

void ItemPainter::of_drawselectitem() {
    of_drawtext(draw_highlight());
}

void ItemPainter::of_drawnormalitem() {
    draw_background();
    if (item_.enabled()) {
        draw_check_or_icon(icon_offset);
        of_drawtext(system_colours::menu_text);
        return;
    }
    if (name() == separator_text) draw_separator();
    canvas_.greyed_picture(record_.hicon, icon_rect(icon_offset));
    draw_embossed_text();
}

QColor ItemPainter::draw_highlight() {
    const auto* found = std::ranges::find(highlights, look_.menustyle, &Highlight::style);
    if (found == highlights.end()) return system_colours::menu_text;
    const Highlight& highlight = *found;

    const Rect area = highlight_area(highlight);
    if (!highlight.inside) {
        of_fillwithgradient(canvas_, area, look_);
    } else if (highlight.frame) {
        canvas_.rectangle(area, *highlight.frame, *highlight.inside);
    } else {
        canvas_.fill(area, *highlight.inside);
    }
    if (highlight.icon_offset) draw_check_or_icon(*highlight.icon_offset);
    return highlight.text.value_or(system_colours::menu_text);
}

Rect ItemPainter::highlight_area(const Highlight& highlight) {
    switch (highlight.cover) {
        case Cover::whole: return rect_;
        case Cover::text_part: return rect_.adjusted(icon_column_width, 1, -2, -1);
        case Cover::beside_icon:
        case Cover::beside_icon_to_edge: break;
    }
    canvas_.edge({rect_.left + 1, rect_.top, rect_.left + icon_column_width - 1, rect_.bottom}, Edge::raised);
    Rect area = rect_.adjusted(icon_column_width + 1, 0, -1, 0);
    if (record_.hicon.isNull() && !item_.checked())
        area.left = highlight.cover == Cover::beside_icon_to_edge ? 0 : rect_.left;
    return area;
}

void ItemPainter::draw_background() {
    const Background& background = background_of(look_);
    const Rect column{rect_.left, rect_.top, rect_.left + background.column_width, rect_.bottom};
    canvas_.fill(rect_, background.fill);
    canvas_.fill(column, background.column);
    if (!background.lines) return;

    for (const int x : {column.left, column.right})
        canvas_.line({x, column.top}, {x, column.bottom}, *background.lines);
    if (background.closed) canvas_.line({column.left, 0}, {column.right - 1, 0}, *background.lines);
}

void ItemPainter::draw_separator() {
    const int middle = (rect_.top + rect_.bottom) / 2;
    if (background_of(look_).lines) {
        canvas_.line({rect_.left + icon_column_width, middle}, {rect_.right, middle}, short_separator);
        return;
    }
    const Rect groove{rect_.left - 4, middle, rect_.right - 1, middle + 1};
    canvas_.fill(groove, long_separator);
    canvas_.fill(groove.moved(0, 1), white);
}

void ItemPainter::draw_check_or_icon(int offset) {
    if (item_.checked()) return of_drawchecked();
    canvas_.picture(record_.hicon, icon_rect(offset));
}

void ItemPainter::of_drawchecked() {
    const Rect block = Rect{8, 9, 14, 14}.moved(rect_.left, rect_.top);
    canvas_.rectangle(block.inset(-2), system_colours::active_caption, white, 4);
    canvas_.fill(block, system_colours::highlight);
}

void ItemPainter::of_drawtext(const QColor& colour) {
    canvas_.text(name(), name_rect(), colour);
    canvas_.text(record_.shortcutkey, shortcut_rect(), colour, Qt::AlignRight);
}

void ItemPainter::draw_embossed_text() {
    canvas_.text(name(), name_rect().adjusted(1, 1, 0, 0), system_colours::button_highlight);
    canvas_.text(record_.shortcutkey, shortcut_rect().adjusted(0, 1, 0, 0), system_colours::button_highlight,
                 Qt::AlignRight);
    of_drawtext(system_colours::button_shadow);
}

QString ItemPainter::name() const {
    const bool indented = look_.menubkstyle == MenuLook::style_bkwhite && item_.text() != separator_text;
    return (indented ? " " : "") + name_part(item_.text());
}

Rect ItemPainter::icon_rect(int offset) const {
    return Rect{0, 0, icon_size, icon_size}.moved(rect_.left + offset, rect_.top + offset);
}

Rect ItemPainter::name_rect() const {
    return rect_.adjusted(icon_column_width + 2, 4, 0, 0);
}

Rect ItemPainter::shortcut_rect() const {
    return name_rect().adjusted(0, 0, -12, 0);
}

}  // namespace perivane::menus
