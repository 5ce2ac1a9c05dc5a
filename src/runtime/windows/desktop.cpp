#include "runtime/windows/desktop.h"

#include <QApplication>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>
#include <ranges>

#include "runtime/core/application.h"
#include "runtime/core/text.h"
#include "runtime/drawing/units.h"
#include "runtime/windows/frame.h"

namespace perivane {
namespace {

void construct(const std::vector<Control*>& controls) {
    for (Control* control : controls) {
        construct(control->inner_controls());
        run_script([&] { control->on_constructor(); });
    }
}

/// Like `Window::holding`, but a sheet's title bar and border count as the sheet.
Window* window_of(QWidget& widget) {
    const auto* holder = qobject_cast<QMdiSubWindow*>(&widget);
    return Window::holding(holder ? holder->widget() : &widget);
}

/// The keys that finish, cancel or steer an input method's composition, and mean something to a window too.
bool is_command_key(const QKeyEvent& key) {
    constexpr std::array commands{Qt::Key_Escape, Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Up,
                                  Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_PageDown};
    return is_enter(key) || std::ranges::find(commands, key.key()) != commands.end();
}

/// A field keeps its selection while a menu is open, but would drop it while the menu bar or the toolbar has the keys.
bool lend_focus_to_bar(QWidget& lender, const QFocusEvent& loss) {
    if (loss.reason() != Qt::MenuBarFocusReason) return false;
    QFocusEvent loan(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(&lender, &loan);
    return true;
}

}  // namespace

Desktop::Desktop() : QObject(qApp) {
    qApp->installEventFilter(this);
}

Desktop& Desktop::instance() {
    static auto* desktop = new Desktop;
    return *desktop;
}

Window* Desktop::find(const QString& class_name) const {
    const auto found = std::ranges::find_if(
        windows_, [&](const Window* window) { return equal_ignoring_case(window->class_name(), class_name); });
    return found == windows_.end() ? nullptr : *found;
}

Frame* Desktop::frame() const {
    const auto found = std::ranges::find(windows_, WindowKind::frame, &Window::kind);
    return found == windows_.end() ? nullptr : static_cast<Frame*>(*found);
}

QWidget* Desktop::dialog_parent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return in_use_ ? in_use_->window() : nullptr;
}

std::any Desktop::open(const QString& class_name, std::any parameter) {
    const ScriptScope scope;
    if (Window* open_already = find(class_name)) {
        if (open_already->shown_) open_already->appear();
        return {};
    }

    Window& window = *create_object<Window>(class_name).release();  // deleted when it has closed
    window.parameter_ = std::move(parameter);
    const bool modal = window.kind() == WindowKind::response;
    // With a parent it stays in front of that parent.
    QWidget* parent = modal ? dialog_parent() : frame();
    window.setParent(parent, Qt::Window);
    window.dress(window, parent ? Qt::Dialog : Qt::Window);
    if (!modal) {
        start(window);
        return {};
    }

    std::any returned;
    QEventLoop waiting;
    window.setWindowModality(Qt::ApplicationModal);
    window.hand_back_ = [&](std::any value) {
        returned = std::move(value);
        waiting.quit();
    };
    start(window);
    if (window.is_live()) waiting.exec();
    window.hand_back_ = nullptr;
    return returned;
}

void Desktop::start(Window& window) {
    windows_.insert(windows_.begin(), &window);
    construct(window.controls());
    run_script([&] { window.on_open(); });
    if (!window.design_.hidden && !window.shown_) window.appear();
}

void Desktop::use(Window& window) {
    if (!window.is_live() || !window.shown_ || &window == in_use_.get()) return;
    std::erase(windows_, &window);
    windows_.insert(window.kind() == WindowKind::frame ? windows_.begin() : windows_.end(), &window);
    in_use_ = &window;
    run_script([&] { window.on_activate(); });
}

void Desktop::forget(Window& window) {
    std::erase(windows_, &window);
    if (windows_.empty()) return Application::current().halt(0);
    resume();
}

void Desktop::resume() {
    in_use_ = nullptr;
    auto open = windows_ | std::views::reverse |
                std::views::filter([](const Window* window) { return window->shown_ && !window->closing_; });
    if (open.empty()) return;

    const auto in_sight = std::ranges::find_if(open, [](Window* window) {
        return window->kind() != WindowKind::frame && !window->outer_widget().isMinimized();
    });
    Window& next = in_sight == open.end() ? *open.front() : **in_sight;
    if (!next.outer_widget().isMinimized()) next.show_widget();
    use(next);
}

void Desktop::close_all() {
    for (Window* window : windows_) window->closing_ = true;
    while (!windows_.empty()) windows_.back()->Window::finish_closing();
}

bool Desktop::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto& widget = static_cast<QWidget&>(*watched);

    switch (event->type()) {
        case QEvent::InputMethod:
            composing_ = static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty() ? nullptr : watched;
            return false;
        case QEvent::FocusOut:
            if (watched == composing_) composing_ = nullptr;
            return lend_focus_to_bar(widget, *static_cast<QFocusEvent*>(event));
        case QEvent::KeyPress: return filter_key(widget, *static_cast<QKeyEvent*>(event));
        case QEvent::WindowActivate:
            // The desktop may be late with this, and a dialog have opened meanwhile.
            if (!widget.isWindow() || QApplication::activeModalWidget()) return false;
            [[fallthrough]];
        case QEvent::MouseButtonPress:
            if (Window* window = window_of(widget); window && window->kind() != WindowKind::frame) use(*window);
            return false;
        default: return false;
    }
}

bool Desktop::filter_key(QWidget& receiver, const QKeyEvent& key) {
    if (composing_ && is_command_key(key)) return true;
    // A held Enter must not run on through a form, its button and the box behind that.
    if (key.isAutoRepeat() && is_enter(key)) return true;

    // A key that nobody takes passes here again on its way up the parents; the window sees it the first time.
    Window* window = Window::holding(&receiver);
    if (!window || !window->is_live()) return false;
    if (&receiver != (window->focusWidget() ? window->focusWidget() : window)) return false;
    if (window->kind() != WindowKind::frame) use(*window);
    return run_script([&] { return window->on_key(key); });
}

Bounds screen_bounds() {
    return to_units(QApplication::primaryScreen()->geometry());
}

}  // namespace perivane
