#pragma once

#include <QProgressBar>

#include "runtime/windows/window.h"

namespace perivane {

/// `nvo_pbwindow`, which finds the place for a frame's own status controls.
class StatusBarFinder : public Object {
public:
    /// Null for any window that is no frame.
    virtual QWidget* of_getstatusbar(Window* awframe) const = 0;
};

/// `uo_comctl_progressbar`. It starts at 0 in the range from 0 to 100, with steps of 10.
/// Whatever changes the position keeps it within the range and returns the one before.
class ProgressBar : public ControlOf<QProgressBar, ControlKind::userobject> {
public:
    /// One step on; past the end it goes on from the beginning.
    virtual int of_stepit() = 0;
    virtual int of_setpos(int alpos) = 0;
    virtual int of_deltapos(int alincrement) = 0;
    virtual int of_getpos() const = 0;

    /// Returns the step before.
    virtual int of_setstep(int alstep) = 0;
    /// Returns the range before: its beginning in the lower 16 bits, its end in the upper.
    virtual int of_setrange(std::int16_t ailow, std::int16_t aihigh) = 0;
    virtual void of_getrange(std::int16_t& ailow, std::int16_t& aihigh) const = 0;
};

}  // namespace perivane
