#pragma once

#include <QFont>
#include <optional>

#include "runtime/windows/menu.h"

// The texts of menu items and the fonts that they are measured in.
namespace perivane::menus {

inline constexpr auto separator_text = "-";

/// An item's text is its name and, after a tab, its shortcut.
QString name_part(const QString& text);
QString shortcut_part(const QString& text);

/// The width in the system font. That is larger than the font of the menus, which leaves them room at the right.
int system_font_width(const QString& text);

/// The share of the widest name in the width of the widest name and the widest shortcut, among the items of `am_menu`
/// that have a shortcut; 0 when none has.
double of_getshortcutkeyrate(const MenuItem& am_menu);

/// Backspace counts as white space; an empty text does not. Nothing for nothing.
std::optional<bool> of_iswhitespace(const std::optional<QString>& as_source);

/// The face, size and weight of `font`, without its other styles.
QFont of_getmenufont(const QFont& font);

/// A font and the angle at which to write in it.
struct TurnedFont {
    QFont font;
    int degrees;  ///< anticlockwise
};

/// Bold, in the face of `font`, running from bottom to top.
TurnedFont of_createverticalfont(const QFont& font);

}  // namespace perivane::menus
