/*
 * Splits item texts at the first tab, measures them, and derives plain or turned fonts from a
 * given one.
 */
#include "menus/item_text.h"

#include <QFontMetrics>

#include "runtime/drawing/fonts.h"

namespace perivane::menus {
namespace {

constexpr int vertical_font_pixels = 16;

QFont system_font() {
    return make_font(standard_face, 12, QFont::Bold);
}

}  // namespace

QString name_part(const QString& text) {
    return text.section('\t', 0, 0);
}

QString shortcut_part(const QString& text) {
    // Runs to the end, so later tabs stay in: "a\tb\tc" gives "b\tc". Without a tab the result is
    // empty.
    return text.section('\t', 1);
}

int system_font_width(const QString& text) {
    return QFontMetrics(system_font()).horizontalAdvance(text);
}

double of_getshortcutkeyrate(const MenuItem& am_menu) {
    const QFontMetrics metrics(of_getmenufont(system_font()));
    // An `&` that marks a mnemonic takes no width here.
    const auto width = [&](const QString& text) { return metrics.size(Qt::TextShowMnemonic, text).width(); };

    int widest_name = 0;
    int widest_shortcut = 0;
    for (const auto& item : am_menu.items()) {
        if (!item->text().contains('\t')) continue;
        widest_name = std::max(widest_name, width(name_part(item->text())));
        widest_shortcut = std::max(widest_shortcut, width(shortcut_part(item->text())));
    }
    // The two maxima may come from different items. Widths of 60 and 40 give 0.6.
    const double both = widest_name + widest_shortcut;
    return both > 0 ? widest_name / both : 0;
}

std::optional<bool> of_iswhitespace(const std::optional<QString>& as_source) {
    if (!as_source) return std::nullopt;
    const auto is_white = [](QChar character) { return QStringView(u"\b\t\n\v\f\r ").contains(character); };
    // `all_of` is true for an empty text, hence the separate test.
    return !as_source->isEmpty() && std::ranges::all_of(*as_source, is_white);
}

QFont of_getmenufont(const QFont& font) {
    QFont plain(font.families());
    // `QFontInfo` gives pixels even for a font that was set in points, where `QFont::pixelSize()`
    // gives -1.
    plain.setPixelSize(QFontInfo(font).pixelSize());
    plain.setWeight(font.weight());
    return plain;
}

TurnedFont of_createverticalfont(const QFont& font) {
    QFont bold = of_getmenufont(font);
    bold.setPixelSize(vertical_font_pixels);
    bold.setWeight(QFont::Bold);
    return {bold, 90};
}

}  // namespace perivane::menus
