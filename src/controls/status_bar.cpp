/*
 * Finds a frame's status bar and supplies the progress bar and the operator's field for it. Steps,
 * jumps and range changes go through `move_to`, which clamps the position and returns the former
 * one.
 */
#include "controls/status_bar.h"

#include <algorithm>

#include "runtime/windows/frame.h"

namespace perivane::controls {

QWidget* nvo_pbwindow::of_getstatusbar(Window* awframe) const {
    auto* frame = dynamic_cast<Frame*>(awframe);
    return frame ? &frame->status_bar() : nullptr;
}

uo_comctl_progressbar::uo_comctl_progressbar() {
    setTextVisible(false);
    setValue(0);
}

int uo_comctl_progressbar::of_stepit() {
    const int length = maximum() - minimum();
    std::int64_t way = std::int64_t{value()} - minimum() + step_;
    // In the range 0 to 100, 95 plus 10 wraps to 5, and 5 minus 10 to 95. Exactly 100 does not
    // wrap, so the full bar can be seen.
    if (length > 0 && (way > length || way < 0)) way = (way % length + length) % length;
    return move_to(minimum() + way);
}

int uo_comctl_progressbar::of_setrange(std::int16_t ailow, std::int16_t aihigh) {
    // The cast keeps a negative minimum from spilling into the upper half.
    const int former_range = maximum() << 16 | static_cast<std::uint16_t>(minimum());
    const int position = value();
    setRange(ailow, aihigh);
    // Qt resets a position outside the new range, so the former one is put back, clamped.
    move_to(position);
    return former_range;
}

void uo_comctl_progressbar::of_getrange(std::int16_t& ailow, std::int16_t& aihigh) const {
    ailow = static_cast<std::int16_t>(minimum());
    aihigh = static_cast<std::int16_t>(maximum());
}

int uo_comctl_progressbar::move_to(std::int64_t position) {
    const int former = value();
    setValue(static_cast<int>(std::clamp<std::int64_t>(position, minimum(), maximum())));
    return former;
}

uo_edit::uo_edit() {
    setFrame(false);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setLayoutDirection(Qt::RightToLeft);
    set_text_colour(QColor(0, 128, 0));
    set_back_colour(QColor(192, 192, 192));
}

}  // namespace perivane::controls
