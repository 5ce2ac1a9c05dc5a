/*
 * Turns a definition's layout into pixel rectangles with their fonts and alignments, once, so that
 * painting and hit testing need only look them up. The constructor drops invisible objects and
 * closes the gaps of hidden columns in layout units, before anything is rounded to pixels. Objects
 * keep the layout's order, which the searches follow, and strip derives a narrower copy.
 */
#include "runtime/grid/arrangement.h"

#include <algorithm>

#include "runtime/core/text.h"
#include "runtime/drawing/fonts.h"
#include "runtime/drawing/units.h"

namespace perivane {
namespace {

/// Where `bounds` stand once the hidden columns of a list are gone; nothing when they lay in one of those.
std::optional<Bounds> close_gaps(Bounds bounds, const Layout& layout) {
    // Comparisons use the original x while bounds.x shrinks, so the order of the objects does not
    // matter. With a hidden column from 100 to 150, an object at 200 moves to 150, and one at 120
    // is dropped.
    const int x = bounds.x;
    for (const LayoutObject& other : layout.objects) {
        if (layout.is_form || other.visible || other.band != Band::detail || x < other.bounds.x) continue;
        if (x < other.bounds.right()) return std::nullopt;
        bounds.x -= other.bounds.width;
    }
    return bounds;
}

Qt::Alignment alignment_of(const LayoutObject& object, const Definition& definition) {
    switch (object.align) {
        case Align::left: return Qt::AlignLeft;
        case Align::centre: return Qt::AlignHCenter;
        case Align::right: return Qt::AlignRight;
        case Align::by_type: break;
    }
    // A number that is edited through a list aligns left, like text.
    const bool shows_number = definition.type_of(object).value_or(DataType()).is_number() && !object.edit.is_list();
    return shows_number ? Qt::AlignRight : Qt::AlignLeft;
}

}  // namespace

Arrangement::Arrangement(const Definition& definition)
    : is_form_(definition.layout.is_form),
      header_height_(pixels_down(definition.layout.header_height)),
      detail_height_(std::max(pixels_down(definition.layout.detail_height), 1)),
      summary_height_(pixels_down(definition.layout.summary_height)) {
    for (const LayoutObject& object : definition.layout.objects) {
        const std::optional<Bounds> bounds = close_gaps(object.bounds, definition.layout);
        if (!object.visible || !bounds) continue;

        const TextLook& look = object.look;
        const QFont font = make_font(look.face.isEmpty() ? standard_face : look.face, look.points,
                                     look.bold ? QFont::Bold : QFont::Normal);
        objects_.push_back({&object, to_pixels(*bounds), alignment_of(object, definition), font});
        width_ = std::max(width_, pixels_across(bounds->right()));
    }
}

int Arrangement::height_of(Band band) const {
    // Any band other than detail and summary, the foreground included, gets the header's height.
    return band == Band::detail ? detail_height_ : band == Band::summary ? summary_height_ : header_height_;
}

const PlacedObject* Arrangement::find(const QString& name) const {
    const auto found = std::ranges::find_if(
        objects_, [&](const PlacedObject& placed) { return equal_ignoring_case(placed.object->name, name); });
    return found == objects_.end() ? nullptr : &*found;
}

const PlacedObject* Arrangement::object_at(Band band, QPoint point) const {
    // Where objects overlap, the first in layout order is found.
    const auto found = std::ranges::find_if(objects_, [&](const PlacedObject& placed) {
        return placed.object->band == band && placed.rect.contains(point);
    });
    return found == objects_.end() ? nullptr : &*found;
}

Arrangement Arrangement::strip(int left, int width) const {
    Arrangement strip = *this;
    strip.width_ = width;
    for (PlacedObject& placed : strip.objects_) placed.rect.translate(-left, 0);
    // QRect::right is the last pixel inside, so an object that ends at 0 still shows one pixel and
    // stays. Objects cut by either edge keep their full rectangle, which may start below 0.
    std::erase_if(strip.objects_,
                  [&](const PlacedObject& placed) { return placed.rect.right() < 0 || placed.rect.left() >= width; });
    return strip;
}

}  // namespace perivane
