#pragma once

#include "sheets/shop_window.h"

namespace perivane {

/// What all data sheets do alike: scale their controls when they first show, point the toolbar at their main grid
/// whenever they come into use, and take their commands off it when they close.
///
/// It asks no closing question; a sheet that wants one calls `save_before_closing` from `on_closequery`.
class DataSheet : public ShopWindow {
protected:
    /// `commands` are the codes of the toolbar commands that the sheet offers, as `activemenu` takes them.
    DataSheet(const WindowDesign& design, QString commands) : ShopWindow(design), commands_(std::move(commands)) {}

    virtual Grid& main_grid() = 0;
    /// The sheet's own part of opening: its place, its first rows, its focus.
    virtual void start() {}

    /// Shows the commands without making the main grid the one for printing and help.
    void offer_commands();

    void on_open() final;
    void on_show() override;
    void on_activate() override;
    void on_close() override;

private:
    QString commands_;
};

}  // namespace perivane
