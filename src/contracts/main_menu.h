#pragma once

#include "contracts/names.h"
#include "runtime/windows/desktop.h"
#include "runtime/windows/frame.h"

namespace perivane {

/// `w_main`; null before the login and after it has closed.
inline Frame* main_frame() {
    return find_window<Frame>(names::w_main);
}

/// The live `m_main`; null while there is no frame.
inline MenuItem* main_menu() {
    Frame* frame = main_frame();
    return frame ? &frame->menu() : nullptr;
}

}  // namespace perivane
