#pragma once

#include <QPointer>

#include "contracts/toolbar_tuner.h"
#include "runtime/windows/toolbar.h"

namespace perivane::controls {

/// The tuner of the frame's toolbar; `ToolbarTuner` tells what it does.
class uo_toolbarutil final : public ToolbarTuner {
public:
    bool of_inittoolbar(Window* aw_frame, int ai_size) override;
    void of_settoolbarfont(const QString& as_fontname, int ai_fontsize, const QString& as_extent) override;
    void of_toolbarshowtext(bool ib_show) override;
    void of_adjusttoolbariconsize() override;
    void of_displayseperator() override;

private:
    template <class Type>
    void change(Type Toolbar::Look::*aspect, Type value);

    QPointer<Toolbar> toolbar_;
    int ii_iconsize = 0;  // 0 until a size above the standard one has been asked for
};

bool f_create_toolbarutil(std::unique_ptr<ToolbarTuner>& auo_toolbarutil);

}  // namespace perivane::controls
