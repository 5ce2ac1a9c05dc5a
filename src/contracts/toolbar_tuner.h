#pragma once

#include "runtime/core/registry.h"

namespace perivane {

class Window;

/// `uo_toolbarutil`, which changes the look of a frame's toolbar. It does nothing until `of_inittoolbar` has succeeded.
class ToolbarTuner : public Object {
public:
    /// Binds it to the frame's toolbar; false for any other window. An `ai_size` above 16 asks for larger pictures.
    virtual bool of_inittoolbar(Window* aw_frame, int ai_size) = 0;
    /// `ai_fontsize` counts pixels, whatever its sign. Each button stays at least as wide as the text `as_extent`.
    virtual void of_settoolbarfont(const QString& as_fontname, int ai_fontsize, const QString& as_extent) = 0;
    /// With the texts come the separators; without them, the larger pictures.
    virtual void of_toolbarshowtext(bool ib_show) = 0;
    virtual void of_adjusttoolbariconsize() = 0;
    virtual void of_displayseperator() = 0;
};

/// Puts a new tuner into the holder, in place of the one that it held. Registered by morvane.
inline constexpr GlobalFunction<bool(std::unique_ptr<ToolbarTuner>& auo_toolbarutil)> f_create_toolbarutil{
    "f_create_toolbarutil"};

}  // namespace perivane
