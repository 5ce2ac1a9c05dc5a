/*
 * Alters a frame's toolbar by copying its look, changing one field and setting the copy back.
 * `of_inittoolbar` has to come first, since it finds the toolbar and notes the picture size that
 * later calls use.
 */
#include "controls/toolbar_tuner.h"

#include "contracts/names.h"
#include "runtime/drawing/fonts.h"
#include "runtime/windows/frame.h"

namespace perivane::controls {

template <class Type>
void uo_toolbarutil::change(Type Toolbar::Look::*aspect, Type value) {
    // The pointer is also null once the toolbar has been destroyed.
    if (!toolbar_) return;
    Toolbar::Look look = toolbar_->look();
    look.*aspect = std::move(value);
    toolbar_->set_look(look);
}

bool uo_toolbarutil::of_inittoolbar(Window* aw_frame, int ai_size) {
    auto* frame = dynamic_cast<Frame*>(aw_frame);
    if (!frame) return false;
    toolbar_ = &frame->toolbar();
    // A size that is not larger leaves an earlier request in force.
    if (ai_size > Toolbar::Look().picture_size) ii_iconsize = ai_size;
    return true;
}

void uo_toolbarutil::of_settoolbarfont(const QString& as_fontname, int ai_fontsize, const QString& as_extent) {
    if (!toolbar_) return;
    QFont font = make_font(as_fontname);
    // With 0 the font keeps the size that `make_font` gave it.
    if (ai_fontsize != 0) font.setPixelSize(std::abs(ai_fontsize));
    toolbar_->setFont(font);
    change(&Toolbar::Look::sample_text, as_extent);
}

void uo_toolbarutil::of_toolbarshowtext(bool ib_show) {
    change(&Toolbar::Look::texts, ib_show);
    // Hiding the texts leaves the pictures alone unless a larger size was asked for.
    ib_show ? of_displayseperator() : of_adjusttoolbariconsize();
}

void uo_toolbarutil::of_adjusttoolbariconsize() {
    if (ii_iconsize > 0) change(&Toolbar::Look::picture_size, ii_iconsize);
}

void uo_toolbarutil::of_displayseperator() {
    change(&Toolbar::Look::separators, true);
}

bool f_create_toolbarutil(std::unique_ptr<ToolbarTuner>& auo_toolbarutil) {
    auo_toolbarutil = create_object<ToolbarTuner>(names::uo_toolbarutil);
    return true;
}

}  // namespace perivane::controls
