/*
 * A push button that handles its own input and hands a snapshot of its state to the painter.
 * Events pass through `event` to the handlers, which change the hot and pushed flags through
 * `set_state`; that also asks for the repaint. A click is posted only by a release that finds the
 * button still pushed, so whatever clears the push before then cancels the click.
 */
#include "buttons/xp_button.h"

#include <QGuiApplication>
#include <QMouseEvent>

#include "runtime/drawing/fonts.h"
#include "runtime/drawing/pictures.h"
#include "runtime/windows/window.h"

namespace perivane::buttons {
namespace {

constexpr int plain_tip = 1;
constexpr int balloon_tip = 2;
constexpr int stock_picsize = 16;

}  // namespace

uo_button_xp::uo_button_xp() {
    set_bounds({0, 0, 288, 96});
    setText("none");
    setFont(make_font());
    setCursor(Qt::PointingHandCursor);
    // Without tracking, Qt reports moves only while a mouse button is held, and the hot look would
    // not follow the pointer.
    setMouseTracking(true);
}

// The tip, the picture name and the tip type are read here, so they must be set before. Any other
// tip type leaves the button without a tip.
void uo_button_xp::on_constructor() {
    if (tooltiptype == plain_tip || tooltiptype == balloon_tip) {
        tooltip.tipstyle = tooltiptype == balloon_tip ? nvo_tooltips::style_balloontip : nvo_tooltips::style_normal;
        tooltip.addtool(*this, tag, 0);
    }
    of_init_draw();
    if (isDefault() && isEnabled()) set_focus();
}

ButtonFace uo_button_xp::face() const {
    return {.size = size(),
            .text = text(),
            .picture = il_pic,
            .picsize = picsize,
            .greyed_picsize = own_picsize_,
            .pushed = ib_pushdown,
            .hot = ib_captured,
            .is_default = isDefault(),
            .enabled = isEnabled(),
            .shows_focus = havefocusrect && hasFocus()};
}

bool uo_button_xp::event(QEvent* event) {
    if (event->type() == QEvent::Resize) of_init_draw();
    if (event->type() == QEvent::Leave) notice_pointer_outside();
    // Losing the focus drops the push but keeps the hot look, so a later release posts nothing.
    // This and the two checks above also run for a disabled button, and the event still goes on to
    // the base class.
    if (event->type() == QEvent::FocusOut) set_state(ib_captured, false);
    if (!isEnabled() || !takes(*event)) return PictureButton::event(event);
    event->accept();
    return true;
}

void uo_button_xp::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setClipRegion(button_shape(size()));
    Canvas canvas(painter);
    of_drawxpstyle(canvas, face());
}

bool uo_button_xp::takes(const QEvent& event) {
    const auto mouse = [&]() -> auto& {
        return static_cast<const QMouseEvent&>(event);
    };
    const auto key = [&]() -> auto& {
        return static_cast<const QKeyEvent&>(event);
    };
    switch (event.type()) {
        case QEvent::MouseMove: ue_mousemove(mouse().pos()); return true;
        case QEvent::MouseButtonPress:
            if (mouse().button() == Qt::LeftButton) ue_lbuttondown();
            return true;
        case QEvent::MouseButtonRelease:
            if (mouse().button() == Qt::LeftButton) ue_lbuttonup();
            return true;
        // Qt sends this in place of the second press, so the release after it finds no push.
        case QEvent::MouseButtonDblClick: return true;  // a double click is one click
        case QEvent::KeyPress: return ue_keydown(key());
        case QEvent::KeyRelease: ue_keyup(key()); return false;
        default: return false;
    }
}

void uo_button_xp::ue_mousemove(QPoint position) {
    // A QRect's last column is width - 1; the adjustment lets one more pixel count on the right
    // and at the bottom.
    if (rect().adjusted(0, 0, 1, 1).contains(position)) {
        // Keeps the push as it is: a pointer that left with the button held and comes back does
        // not push again.
        set_state(true, ib_pushdown);
    } else {
        notice_pointer_outside();
    }
    tooltip.relaymsg(*this, position);
}

void uo_button_xp::ue_lbuttondown() {
    // The field that gave up the focus for this press may have shown a box, which took the release. A push that
    // nothing ends would turn the next key into a click.
    if (!QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) return;
    set_state(ib_captured, true);
    set_focus();
}

void uo_button_xp::ue_lbuttonup() {
    if (ib_pushdown) post_clicked();
    // Clears the hot look too; the next mouse move inside brings it back.
    set_state(false, false);
}

bool uo_button_xp::ue_keydown(const QKeyEvent& key) {
    // While a key holds the button down, other keys are swallowed; otherwise they go to the
    // standard button.
    if (key.key() != Qt::Key_Space && !is_enter(key)) return pushed_by_key_;
    if (!key.isAutoRepeat()) {
        set_state(ib_captured, true);
        pushed_by_key_ = true;
    }
    return true;
}

void uo_button_xp::ue_keyup(const QKeyEvent& key) {
    // A held key also reports repeated releases, and each would end the push and post a click.
    if (!key.isAutoRepeat()) ue_lbuttonup();
}

void uo_button_xp::notice_pointer_outside() {
    // A push by key survives a pointer that was not on the button; if the button was hot, leaving
    // it ends that push as well.
    if (ib_captured || !pushed_by_key_) set_state(false, false);
}

void uo_button_xp::set_state(bool hot, bool pushed) {
    // `update` only schedules the painting, so it sees the flags set below.
    if (hot != ib_captured || pushed != ib_pushdown) update();
    ib_captured = hot;
    ib_pushdown = pushed;
    if (!pushed) pushed_by_key_ = false;
}

void uo_button_xp::of_init_draw() {
    // Runs at construction and on each resize, so a new `picname` shows only after one of these.
    il_pic = load_picture(picname, PictureUse::icon);
    own_picsize_ = picname.endsWith('!') ? stock_picsize : picsize;
}

}  // namespace perivane::buttons
