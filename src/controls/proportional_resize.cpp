/*
 * Rescales a window's controls by the ratio between its new size and the one kept in the shared
 * globals. `f_xt_resize` works out the ratios, applies them to the controls according to their
 * kind, and then stores the new size for the next call.
 */
#include "controls/proportional_resize.h"

#include <cmath>

#include "contracts/globals.h"
#include "runtime/windows/window.h"

namespace perivane::controls {
namespace {

/// What a change of the window's size does to a control of a kind.
enum class Scaling { stays, moves, stretches };

Scaling scaling_of(ControlKind kind) {
    using enum ControlKind;
    switch (kind) {
        case datawindow:
        case graph:
        case treeview:
        case listbox:
        case groupbox:
        case userobject:
        case multilineedit:
        case richtextedit:
        case picture:
        case tab: return Scaling::stretches;
        case singlelineedit:
        case checkbox:
        case dropdownlistbox:
        case dropdownpicturelistbox:
        case commandbutton:
        case radiobutton:
        case editmask:
        case statictext: return Scaling::moves;
        case line: break;
    }
    return Scaling::stays;
}

/// How many times as wide and as high the window has become.
struct Ratios {
    double across;
    double down;
};

void scale(Control& control, const Ratios& ratios) {
    const Scaling scaling = scaling_of(control.kind());
    if (scaling == Scaling::stays) return;

    const auto scale_pair = [&](int& across, int& down) {
        across = static_cast<int>(std::lround(across * ratios.across));
        down = static_cast<int>(std::lround(down * ratios.down));
    };
    // Position changes for fields and buttons too, but their width and height stay as they were.
    Bounds bounds = control.bounds();
    scale_pair(bounds.x, bounds.y);
    if (scaling == Scaling::stretches) scale_pair(bounds.width, bounds.height);
    control.set_bounds(bounds);
}

// Of the controls on a tab's pages only the grids are scaled here; the others keep their bounds.
void scale_grids_on_pages(const Control& tab, const Ratios& ratios) {
    for (const Control* page : tab.inner_controls()) {
        for (Control* control : page->inner_controls()) {
            if (control->kind() == ControlKind::datawindow) scale(*control, ratios);
        }
    }
}

}  // namespace

bool f_xt_resize(Window& childwin, int newwidth, int newheight) {
    Globals& shared = globals();
    // Either value is a divisor below. The stored size stays untouched here, so it must be set
    // elsewhere before a call can succeed.
    if (shared.oldwidth == 0 || shared.oldheight == 0) return false;

    // Going from 800 to 1200 wide gives 1.5, which moves a control from x 101 to 152 (151.5,
    // rounded). Without the casts, integer division would give 1.
    const Ratios ratios{static_cast<double>(newwidth) / shared.oldwidth,
                        static_cast<double>(newheight) / shared.oldheight};
    for (Control* control : childwin.controls()) {
        scale(*control, ratios);
        if (control->kind() == ControlKind::tab) scale_grids_on_pages(*control, ratios);
    }
    // The next call measures from this size; if it stayed the old one, the same growth would be
    // applied again.
    shared.oldwidth = newwidth;
    shared.oldheight = newheight;
    return true;
}

}  // namespace perivane::controls
