#pragma once

#include <QKeyEvent>
#include <QWidget>
#include <any>

#include "runtime/windows/control.h"

namespace perivane {

class Frame;
class SheetHolder;

/// How a window stands among the others.
enum class WindowKind {
    main,
    popup,     ///< without a title bar
    response,  ///< modal: its opener waits until it has closed
    frame,
};

/// What a window has around it, from the least to the most.
enum class Trim {
    title_bar,
    control_menu,  ///< and with it a close box
    minimize_box,
    resizable,  ///< and a maximize box
};

/// A window as it was drawn. Its bounds include its border and title bar.
struct WindowDesign {
    QString title;
    /// The name of the window's help page; the title when it is not given.
    QString tag;
    Bounds bounds;
    WindowKind kind = WindowKind::main;
    Trim trim = Trim::resizable;
    bool centred = false;
    /// Opens without being shown; its opener calls `appear`.
    bool hidden = false;
};

/// A window of the program, on its own or as a sheet of the frame. Open it by name through `desktop.h` or the frame.
///
/// Its life: the constructor places the controls; `on_open`; `on_show` once; `on_activate` whenever it comes into use;
/// `on_closequery`; `on_close`. It may close itself from any of its handlers: it is deleted only after they return.
class Window : public QWidget, public Object, public Container {
public:
    explicit Window(const WindowDesign& design);

    /// The window in which `widget` lies.
    static Window* holding(QWidget* widget);

    WindowKind kind() const { return design_.kind; }
    bool is_sheet() const { return sheet_holder_ != nullptr; }

    const QString& title() const { return design_.title; }
    void set_title(const QString& title);
    const QString& tag() const { return design_.tag; }
    void set_tag(const QString& tag) { design_.tag = tag; }

    /// A sheet's place counts from the corner of the frame's workspace, another window's from that of the screen.
    /// A place that would put the window out of reach is kept here, but the window stays where it can be worked.
    const Bounds& bounds() const { return design_.bounds; }
    void set_bounds(const Bounds& bounds);
    void move_to(int x, int y) { set_bounds({x, y, bounds().width, bounds().height}); }
    void set_width(int width) { set_bounds({bounds().x, bounds().y, width, bounds().height}); }

    /// Shows the window, brings it to the front and puts it in use.
    void appear();
    /// Closes the window unless `on_closequery` refuses. True when it is closed.
    bool close_window();
    /// Closes a response window and hands `value` to its opener.
    bool close_with_return(std::any value);

    /// Whether a box or a response window stands before it, waiting for the operator.
    bool is_blocked() const;

    /// Moves the focus to the next control in the tab order, or the one before.
    bool focusNextPrevChild(bool next) override;
    void retire() override;

protected:
    virtual void on_open() {}
    virtual void on_show() {}
    virtual void on_activate() {}
    /// False keeps the window open.
    virtual bool on_closequery() { return true; }
    virtual void on_close() {}
    /// Sees each key before the control that has the focus. True takes the key, and that control never gets it.
    virtual bool on_key(const QKeyEvent& /*key*/) { return false; }
    virtual void on_timer() {}

    /// What the opener passed.
    const std::any& parameter() const { return parameter_; }
    void start_timer(std::chrono::milliseconds interval);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The steps of its life that the frame takes differently.
    virtual void show_widget();
    virtual bool may_close();
    virtual void finish_closing();

private:
    friend class Desktop;
    friend class Frame;

    /// The widget that carries the title bar.
    QWidget& outer_widget();
    void dress(QWidget& outer, Qt::WindowFlags type);
    void place_outer_widget();
    /// The bounds that make a sheet as large as `workspace`, its real trim included.
    Bounds bounds_filling(QSize workspace);

    WindowDesign design_;
    std::any parameter_;
    std::function<void(std::any)> hand_back_;  // to the opener of a response window, when it has closed
    std::any return_value_;
    SheetHolder* sheet_holder_ = nullptr;
    bool shown_ = false;
    bool closing_ = false;
    bool placing_ = false;
};

/// Either of the two Enter keys.
inline bool is_enter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace perivane
