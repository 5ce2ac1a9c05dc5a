#pragma once

#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

#include "runtime/windows/menu.h"
#include "runtime/windows/toolbar.h"
#include "runtime/windows/window.h"

namespace perivane {

/// Where the frame puts a sheet that it opens.
enum class Placement {
    design_size,  ///< in cascade with the other sheets
    fill_workspace,
};

/// The window that holds the sheets, under a menu bar and a toolbar and over a status bar with MicroHelp.
/// It opens maximised. Closing it closes every other window, unless one of its sheets refuses.
class Frame : public Window {
public:
    Frame(const WindowDesign& design, std::unique_ptr<MenuItem> menu);
    ~Frame() override;

    MenuItem& menu() { return *menu_; }
    QMenuBar& menu_bar() { return menu_bar_; }
    Toolbar& toolbar() { return toolbar_; }
    QStatusBar& status_bar() { return status_bar_; }

    /// The top of the sheets' area on the screen, in layout units.
    int workspace_y() const;
    /// The largest bounds in which `sheet` needs no scrolling.
    Bounds room_for(Window& sheet) const { return sheet.bounds_filling(mdi_1.maximumViewportSize()); }

    /// Opens the window registered as `class_name` as a sheet, or brings it to the front when it is open. The list of
    /// sheets moves to the end of the bar's menu number `window_list`. Null when the sheet could not be opened.
    Window* open_sheet(const QString& class_name, int window_list = 1, Placement placement = Placement::design_size);

    /// In the order in which they were opened.
    std::vector<Window*> sheets() const;
    /// The sheet that was in use last.
    Window* active_sheet() const;

    void retire() override;

protected:
    /// The inside of the frame has a new size, in layout units.
    virtual void on_resize(int /*newwidth*/, int /*newheight*/) {}

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void show_widget() override;
    bool may_close() override;
    void finish_closing() override;

private:
    void hold(Window& sheet, Placement placement);
    void list_sheets_in(QMenu& drop_down);

    std::unique_ptr<MenuItem> menu_;
    QMenuBar menu_bar_{this};
    Toolbar toolbar_{*menu_, this};
    QMdiArea mdi_1{this};
    QStatusBar status_bar_{this};
    std::vector<Ref<Window>> sheets_;
    int window_list_ = 1;
    std::vector<std::unique_ptr<QAction>> window_list_entries_;
};

}  // namespace perivane
