#pragma once

#include "contracts/status_bar.h"
#include "runtime/windows/plain_controls.h"

// What the frame puts into its status bar.
namespace perivane::controls {

/// Finds the status bar.
class nvo_pbwindow final : public StatusBarFinder {
public:
    QWidget* of_getstatusbar(Window* awframe) const override;
};

/// The progress bar; `ProgressBar` tells what it does.
class uo_comctl_progressbar final : public ProgressBar {
public:
    uo_comctl_progressbar();

    int of_stepit() override;
    int of_setpos(int alpos) override { return move_to(alpos); }
    int of_deltapos(int alincrement) override { return move_to(std::int64_t{value()} + alincrement); }
    int of_getpos() const override { return value(); }
    int of_setstep(int alstep) override { return std::exchange(step_, alstep); }
    int of_setrange(std::int16_t ailow, std::int16_t aihigh) override;
    void of_getrange(std::int16_t& ailow, std::int16_t& aihigh) const override;

private:
    int move_to(std::int64_t position);

    int step_ = 10;
};

/// The field that names the operator. It is only read, and never takes the keyboard from a sheet.
class uo_edit final : public SingleLineEdit {
public:
    uo_edit();
};

}  // namespace perivane::controls
