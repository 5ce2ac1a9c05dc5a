#pragma once

#include "runtime/windows/window.h"

namespace perivane::rights {

/// The previous or the next step: closes `from` and chooses the main menu's item, also when `from` has refused to
/// close. An operator without the right to that item is told so, with `hint` as the second line.
void take_step(Window& from, const QString& item_name, const QString& hint);

}  // namespace perivane::rights
