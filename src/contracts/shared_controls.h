#pragma once

#include <functional>

#include "runtime/grid/grid.h"
#include "runtime/windows/plain_controls.h"

namespace perivane {

/// `u_datawindow`, the grid of the data sheets. It answers the user events `user_tianjia` (add), `user_shanchu`
/// (delete), `user_cunchu` (save) and `user_fangqi` (abandon), moves on with Enter, keeps the engine's own error box
/// away, and sorts by a click on a heading. A window that gives one of these events a script replaces the class's.
class SheetGrid : public Grid {
public:
    /// What `on_clicked` does, for a window whose own script takes its place.
    virtual void sort_by_heading(const GridClick& click) = 0;

    /// Asked by `user_cunchu` before it writes anything. False stops the save; it has told the operator why.
    std::function<bool()> may_save;
    /// Tells a failed save in place of the generic box. False leaves it to that.
    std::function<bool(const SqlResult& failure)> tell_failure;
};

/// `uo_button_xp`, the push button with a picture. A window sets these before it opens.
class PictureButton : public CommandButton {
public:
    QString picname;             ///< a stock picture or a picture file
    int picsize = 16;            ///< in pixels
    QString tag;                 ///< the text of its tip
    int tooltiptype = 1;         ///< 1 a plain tip, 2 a balloon, anything else none
    bool havefocusrect = false;  ///< shows the focus rectangle
};

/// `uo_savetoexcel`, the invisible control that exports a grid.
class Exporter : public UserObject {
public:
    /// Writes what `dw_1` shows to a spreadsheet file. With an empty `filename` the operator chooses the file.
    virtual void uf_savatoexcel(Grid& dw_1, const QString& filename) = 0;
};

}  // namespace perivane
