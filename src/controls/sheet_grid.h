#pragma once

#include "contracts/shared_controls.h"

namespace perivane::controls {

/// The grid of the data sheets; `SheetGrid` tells what it does.
class u_datawindow final : public SheetGrid {
public:
    u_datawindow();

    void sort_by_heading(const GridClick& click) override;

private:
    void add_row();
    void delete_current_row();
    void save_changes();

    QString i_str_oldcol;  // the column whose heading was clicked last
};

}  // namespace perivane::controls
