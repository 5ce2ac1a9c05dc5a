#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

namespace perivane {

class Window;

/// The border and the title bar of a sheet in the frame's workspace. It owns the sheet, and leaves the keys to it.
///
/// A sheet is maximised only while it is in front, since a maximised one takes the workspace's scroll bars away.
class SheetHolder final : public QMdiSubWindow {
public:
    SheetHolder(Window& sheet, QMdiArea& workspace);

    /// Shows the sheet over the others, restored if it was minimised and scrolled to if it was out of sight.
    void bring_forward();
    /// Scrolls the workspace to the sheet or to a control of it.
    void scroll_to(const QWidget& widget);

    std::function<void()> on_minimised;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QMdiSubWindow* other_maximised() const;
    void pass_focus_on();

    Window& sheet_;
};

}  // namespace perivane
