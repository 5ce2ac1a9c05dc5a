#pragma once

#include "buttons/button_face.h"
#include "buttons/tooltips.h"
#include "contracts/shared_controls.h"

namespace perivane::buttons {

/// The push button of the shop's windows. It paints itself and follows the mouse and the keys itself: the left button,
/// Space or Enter pushes it, and the release that ends the push posts its click.
class uo_button_xp final : public PictureButton {
public:
    uo_button_xp();

    void on_constructor() override;

    /// How it looks now.
    ButtonFace face() const;

    nvo_tooltips tooltip;  ///< shows `tag` as the tip, in the kind that `tooltiptype` asks for

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// True keeps the event from the standard push button.
    bool takes(const QEvent& event);

    void ue_mousemove(QPoint position);
    void ue_lbuttondown();
    void ue_lbuttonup();
    bool ue_keydown(const QKeyEvent& key);
    void ue_keyup(const QKeyEvent& key);
    void notice_pointer_outside();
    /// Repaints only when that changes the look.
    void set_state(bool hot, bool pushed);

    void of_init_draw();

    bool ib_captured = false;  // hot: the pointer is over it
    bool ib_pushdown = false;
    bool pushed_by_key_ = false;
    QIcon il_pic;
    int own_picsize_ = 0;  // of `il_pic` as loaded
};

}  // namespace perivane::buttons
