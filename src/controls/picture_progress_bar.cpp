/*
 * Fits the bar's pictures to the control's width and shows progress by narrowing a cover whose
 * right end stays put. `on_constructor` works out where the cover lies on an empty bar, and the
 * painting relies on that. `of_setvalue` turns a value into a share, which `of_paint` turns into a
 * cover width.
 */
#include "controls/picture_progress_bar.h"

namespace perivane::controls {
namespace {

constexpr int lower_edge_rise = 22;
// The cover reaches under both caps, so that nothing of an empty bar shows beside it.
constexpr int cover_lead = 3;
constexpr int cover_surplus = 8;

}  // namespace

Picture& uo_prgbar::place_picture(const QString& name, const QString& file, const Bounds& bounds) {
    return place<Picture>(name, bounds, 0, R"(sysbmp\xp\)" + file);
}

void uo_prgbar::on_constructor() {
    const Bounds cap = p_left.bounds();
    const int travel = bounds().width - cap.width - p_right.bounds().width;
    p_top.set_bounds({cap.right(), 0, travel, p_top.bounds().height});
    p_right.set_bounds({p_top.bounds().right(), 0, p_right.bounds().width, cap.height});
    p_bott.set_bounds({cap.right(), cap.bottom() - lower_edge_rise, travel, p_bott.bounds().height});
    p_bar.lower();
    border_.setFrameShape(QFrame::StyledPanel);
    border_.setGeometry(rect());

    r_bkd.setFrame(false);
    r_bkd.setReadOnly(true);
    min = 1;
    p_x = cap.right() - cover_lead;
    p_width = travel + cover_surplus;
    of_reset();
}

void uo_prgbar::of_setvalue(int lg_value) {
    // A `max` of 0 never reaches the division: values from 0 up count as full, negative ones as
    // empty. With `max` 200, a value of 50 gives 0.25.
    if (lg_value >= max) {
        dm_percent = Decimal(1);
    } else {
        dm_percent = lg_value > 0 ? Decimal(1).scaled(Decimal(lg_value), Decimal(max)) : Decimal();
    }
    of_paint();
}

void uo_prgbar::of_paint() {
    cover(static_cast<int>(Decimal(p_width).scaled(Decimal(1) - dm_percent, Decimal(1)).whole()));
    repaint();
}

void uo_prgbar::uf_start() {
    constexpr int last_value = 1000;
    for (int value = 1; value <= last_value; ++value) of_setvalue(value);
}

void uo_prgbar::cover(int width) {
    // The right end stays at `p_x + p_width`, so a smaller width moves the left edge rightwards.
    r_bkd.set_bounds({p_x + p_width - width, r_bkd.bounds().y, width, r_bkd.bounds().height});
}

}  // namespace perivane::controls
