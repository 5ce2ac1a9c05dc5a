/*
 * Paints a button from a `ButtonFace` alone, so the look depends on no widget. The state picks a
 * colour scheme, and the layers then go on from the back to the front: shade, picture and caption,
 * bevel, outline, corners and focus rectangle. Rectangles are given by their edges, with right and
 * bottom lying just outside.
 */
#include "buttons/button_face.h"

#include "buttons/colour_schemes.h"

namespace perivane::buttons {
namespace {

constexpr QColor outline{0, 60, 116};
constexpr QColor corner_edge{101, 134, 159};
constexpr QColor corner_diagonal{85, 125, 162};
constexpr int corner_diameter = 3;

/// The shade changes over this many rows at the top, and as many at the bottom.
constexpr int shaded_rows = 8;
constexpr int picture_margin = 4;
/// A picture smaller than `large_picture` ends at `small_picture_right`; a large one starts at the margin.
constexpr int large_picture = 20;
constexpr int small_picture_right = 22;
constexpr int focus_margin = 4;

// Pushed outranks hot, and hot outranks default. Being disabled plays no part here; it only greys
// the picture and the caption.
const ColourScheme& scheme_of(const ButtonFace& face) {
    if (face.pushed) return pushed_scheme;
    if (face.hot) return hot_scheme;
    return face.is_default ? default_scheme : normal_scheme;
}

void draw_shade(Canvas& canvas, QSize size, const ColourScheme& scheme) {
    // Runs on through all the steps, so the order of the calls sets the colours. For the normal
    // scheme at height 30, red starts at 254, is 253 in row 0, 246 in row 7, 245 in the middle
    // band and 237 in the last row.
    int change = 0;
    const auto step = [&](int top, int bottom) {
        change += scheme.shade_step;
        const QColor& start = scheme.shade_start;
        canvas.fill({0, top, size.width(), bottom},
                    {start.red() + change, start.green() + change, start.blue() + change});
    };
    const auto step_by_rows = [&](int top, int bottom) {
        for (int row = top; row < bottom; ++row) step(row, row + 1);
    };

    const int end = size.height() - 2;  // the rest lies under the frame
    step_by_rows(0, shaded_rows);
    // Under a height of 18 there is no room for a middle band. The second run starts at row 7,
    // which is thus painted again one step further.
    if (end < 2 * shaded_rows) return step_by_rows(shaded_rows - 1, end);
    step(shaded_rows, end - shaded_rows);
    step_by_rows(end - shaded_rows, end);
}

void draw_picture(Canvas& canvas, const ButtonFace& face) {
    // A picture of 16 starts at 22 - 16 = 6, one of 24 at the margin of 4. Without a caption the
    // picture is centred instead.
    const int beside_caption = face.picsize < large_picture ? small_picture_right - face.picsize : picture_margin;
    const int x = face.text.isEmpty() ? (face.size.width() - face.picsize) / 2 : beside_caption;
    const int y = (face.size.height() - face.picsize + 2) / 2;
    const auto square = [&](int size) { return Rect{0, 0, size, size}.moved(x, y); };

    if (face.pushed) {
        canvas.picture(face.picture, square(face.picsize).moved(1, 1));
    } else if (face.enabled) {
        canvas.picture(face.picture, square(face.picsize));
    } else {
        canvas.greyed_picture(face.picture, square(face.greyed_picsize));
    }
}

void of_drawicoandtxt(Canvas& canvas, const ButtonFace& face) {
    Rect caption = face.winrect();
    if (!face.picture.isNull()) {
        draw_picture(canvas, face);
        // The caption is centred in what remains: with width 100 and a picture of 16, between 20
        // and 100.
        caption.left += face.picsize + picture_margin;
    }

    if (face.enabled) {
        canvas.text(face.text, face.pushed ? caption.moved(1, 1) : caption, Qt::black, Qt::AlignCenter);
    } else {
        // The highlight must come first. The shadow text, one pixel up and left, then covers part
        // of it and the caption looks engraved.
        canvas.text(face.text, caption.moved(1, 1), system_colours::button_highlight, Qt::AlignCenter);
        canvas.text(face.text, caption, system_colours::button_shadow, Qt::AlignCenter);
    }
}

// Each side is a strip two pixels deep in the outer colour, then the same strip one pixel further
// in with the inner colour. On the left, column 0 stays outer while columns 1 and 2 become inner.
// Top and bottom come last and so win where the sides meet.
void draw_bevel(Canvas& canvas, QSize size, const ColourScheme& scheme) {
    constexpr int depth = 2;
    const auto side = [&](QColor Bevel::*colour, const Rect& strip, QPoint inwards) {
        canvas.fill(strip, scheme.outer.*colour);
        canvas.fill(strip.moved(inwards.x(), inwards.y()), scheme.inner.*colour);
    };
    const int width = size.width();
    const int height = size.height();
    side(&Bevel::left, {0, 0, depth, height}, {1, 0});
    side(&Bevel::right, {width - depth, 0, width, height}, {-1, 0});
    side(&Bevel::top, {0, 0, width, depth}, {0, 1});
    side(&Bevel::bottom, {0, height - depth, width, height}, {0, -1});
}

void draw_corners(Canvas& canvas, QSize size, const ColourScheme& scheme) {
    for (const bool right : {false, true}) {
        for (const bool bottom : {false, true}) {
            // Counted from the corner inwards.
            const auto dot = [&](int x, int y, const QColor& colour) {
                // Mirrors the dot for the other corners: x 1 at width 100 becomes 98 on the right.
                canvas.pixel(right ? size.width() - 1 - x : x, bottom ? size.height() - 1 - y : y, colour);
            };
            dot(1, 0, corner_edge);
            dot(0, 1, corner_edge);
            dot(1, 1, corner_diagonal);
            if (!scheme.corner_blend) continue;
            dot(1, 2, *scheme.corner_blend);
            dot(2, 1, *scheme.corner_blend);
        }
    }
}

void of_drawfocusrect(Canvas& canvas, const ButtonFace& face) {
    canvas.focus_rectangle(face.winrect().inset(focus_margin));
}

}  // namespace

QRegion button_shape(QSize size) {
    return rounded_region(Rect::of({QPoint(), size}), corner_diameter);
}

void of_drawxpstyle(Canvas& canvas, const ButtonFace& face) {
    const ColourScheme& scheme = scheme_of(face);
    draw_shade(canvas, face.size, scheme);
    of_drawicoandtxt(canvas, face);
    draw_bevel(canvas, face.size, scheme);
    // Follows the bevel, whose strips reach the button's edge and would paint over the outline.
    canvas.frame_region(button_shape(face.size), outline);
    draw_corners(canvas, face.size, scheme);
    if (face.shows_focus) of_drawfocusrect(canvas, face);
}

}  // namespace perivane::buttons
