#pragma once

#include <QObject>
#include <QPointer>
#include <any>
#include <vector>

#include "runtime/windows/key_repeats.h"
#include "runtime/windows/window.h"

namespace perivane {

/// The open windows, and which of them is in use: the one that the operator last worked in.
///
/// The frame itself is never the one in use while it has another, so pressing a toolbar button acts on the window that
/// the operator came from, be it a sheet or a window of its own.
class Desktop : public QObject {
public:
    static Desktop& instance();

    /// The one used longest ago first.
    const std::vector<Window*>& windows() const { return windows_; }
    Window* find(const QString& class_name) const;
    Window* in_use() const { return in_use_.get(); }
    Frame* frame() const;
    /// Over what a box should stand.
    QWidget* dialog_parent() const;

    /// Opens the window registered as `class_name` on its own, or brings it to the front when it is open.
    /// For a response window it returns when that has closed, with what that handed back.
    std::any open(const QString& class_name, std::any parameter);

    /// Closes every window without a question, when the program ends.
    void close_all();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Frame;
    friend class Window;

    Desktop();

    /// Runs the first events of a window that has been dressed.
    void start(Window& window);
    void use(Window& window);
    void forget(Window& window);
    /// Runs `on_activate` of the window used last, after another has disturbed the toolbar. A minimised window has its
    /// turn only when no other is left.
    void resume();
    bool filter_key(QWidget& receiver, const QKeyEvent& key);

    std::vector<Window*> windows_;
    Ref<Window> in_use_;
    QPointer<QObject> composing_;  // where an input method is composing text
    KeyRepeats key_repeats_;
};

/// The open window of that class, seen as `Interface`; null when it is not open.
template <class Interface = Window>
Interface* find_window(const QString& class_name) {
    return dynamic_cast<Interface*>(Desktop::instance().find(class_name));
}

/// Opens a window on its own. Null when it is closed again by then, as a response window always is.
template <class Interface = Window>
Interface* open_window(const QString& class_name, std::any parameter = {}) {
    Desktop::instance().open(class_name, std::move(parameter));
    return find_window<Interface>(class_name);
}

/// The size of the screen in layout units.
Bounds screen_bounds();

}  // namespace perivane
