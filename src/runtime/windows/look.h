#pragma once

namespace perivane {

/// Gives the Qt application the program's style, colours, font and icon, and Chinese for Qt's own buttons and dialogs.
/// Call it once, before the first window.
void install_look();

}  // namespace perivane
