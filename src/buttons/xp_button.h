#pragma once

#include "contracts/shared_controls.h"
#include "runtime/drawing/pictures.h"

namespace perivane::buttons {

/// The push button of the shop's windows.
class uo_button_xp final : public PictureButton {
public:
    void on_constructor() override { setIcon(load_picture(picname)); }
};

}  // namespace perivane::buttons
