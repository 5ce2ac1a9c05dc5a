/*
 * Paints the scale of one page as a row of ticks, two for each numbered step, with the numbers
 * spaced to suit the zoom. Both directions share the same code, since `box` swaps the axes.
 */
#include "runtime/output/ruler.h"

#include <cmath>

#include "runtime/drawing/colours.h"
#include "runtime/drawing/fonts.h"

namespace perivane {
namespace {

constexpr double pixels_a_centimetre = 96 / 2.54;
constexpr int number_room = 20;
constexpr int number_points = 7;
constexpr int long_tick = 6;
constexpr int short_tick = 3;

/// Every how many centimetres there is room for a number.
int numbering_step(double centimetre) {
    // At a zoom of 0.25 a centimetre is about 9.4 pixels: 2 of them give 18.9, which is too
    // narrow, so every fifth is numbered.
    for (const int step : {1, 2, 5, 10}) {
        if (step * centimetre >= number_room) return step;
    }
    return 100;
}

}  // namespace

void paint_ruler(QPainter& painter, Qt::Orientation direction, int start, int length, double zoom) {
    const auto box = [&](int along, int extent, int across, int depth) {
        return direction == Qt::Horizontal ? QRect(along, across, extent, depth) : QRect(across, along, depth, extent);
    };
    painter.fillRect(box(start, length, 0, ruler_thickness - 1), colours::window);
    painter.setFont(make_font(standard_face, number_points));
    painter.setPen(colours::text);

    const double centimetre = pixels_a_centimetre * zoom;
    const int step = numbering_step(centimetre);
    const double half_step = step * centimetre / 2;
    for (int mark = 0; mark * half_step < length; ++mark) {
        // Each place is worked out from the start, so rounding errors do not add up along the
        // page.
        const int at = start + static_cast<int>(std::lround(mark * half_step));
        const bool numbered = mark % 2 == 0;
        const int tick = numbered ? long_tick : short_tick;
        painter.fillRect(box(at, 1, ruler_thickness - tick, tick), colours::grey_text);
        if (numbered && mark > 0) {
            // The odd width of 21 puts the tick in the middle. With a step of 5, mark 4 reads 10.
            painter.drawText(box(at - number_room / 2, number_room + 1, 0, ruler_thickness - long_tick),
                             Qt::AlignCenter | Qt::TextDontClip, QString::number(mark / 2 * step));
        }
    }
}

}  // namespace perivane
