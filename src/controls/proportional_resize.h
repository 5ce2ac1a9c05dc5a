#pragma once

#include "contracts/functions.h"

namespace perivane::controls {

/// Areas that show data stretch with the window; fields, labels and buttons only move; lines stay.
bool f_xt_resize(Window& childwin, int newwidth, int newheight);

}  // namespace perivane::controls
