#include "runtime/windows/window.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "runtime/drawing/units.h"
#include "runtime/windows/desktop.h"
#include "runtime/windows/frame.h"
#include "runtime/windows/sheet_holder.h"
#include "runtime/windows/window_manager_hints.h"

namespace perivane {
namespace {

/// What a design allows for the border and the title bar. The inside gets the rest, however thick they really are.
constexpr QSize designed_trim(4, 22);
/// Room that is left for the title bar which the desktop puts on a window.
constexpr QMargins desktop_trim(2, 26, 2, 4);

void collect_tab_stops(std::vector<Control*> controls, const QWidget& window, std::vector<Control*>& stops) {
    std::ranges::stable_sort(controls, {}, [](const Control* control) {
        return std::tuple(control->tab_order(), control->bounds().y, control->bounds().x);
    });
    for (Control* control : controls) {
        if (!control->widget().isVisibleTo(&window) || !control->widget().isEnabled()) continue;
        if (control->kind() == ControlKind::userobject) {
            collect_tab_stops(control->inner_controls(), window, stops);
        } else if (control->tab_order() > 0 && control->widget().focusPolicy() != Qt::NoFocus) {
            stops.push_back(control);
        }
    }
}

}  // namespace

Window::Window(const WindowDesign& design) : Container(static_cast<QWidget&>(*this)), design_(design) {
    if (design_.tag.isEmpty()) design_.tag = design_.title;
    set_title(design_.title);
    setAutoFillBackground(true);
}

void Window::set_title(const QString& title) {
    design_.title = title;
    // Without a title of its own the desktop would show the program's name there.
    setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
}

Window* Window::holding(QWidget* widget) {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (auto* window = dynamic_cast<Window*>(widget)) return window;
    }
    return nullptr;
}

void Window::set_bounds(const Bounds& bounds) {
    design_.bounds = bounds;
    design_.centred = false;
    place_outer_widget();
}

void Window::appear() {
    if (!is_live()) return;
    if (!std::exchange(shown_, true)) {
        run_script([this] { on_show(); });
        if (!focusWidget()) focusNextPrevChild(true);
    }
    if (!is_live()) return;
    show_widget();
    Desktop::instance().use(*this);
}

void Window::show_widget() {
    if (sheet_holder_) {
        sheet_holder_->bring_forward();
    } else {
        if (isMinimized()) showNormal();
        show();
        raise();
    }
    if (!is_blocked()) window()->activateWindow();
}

bool Window::close_window() {
    if (!is_live()) return true;
    if (closing_ || !may_close()) return false;
    finish_closing();
    return true;
}

bool Window::close_with_return(std::any value) {
    return_value_ = std::move(value);
    return close_window();
}

bool Window::may_close() {
    const QScopedValueRollback asking(closing_, true);
    return run_script([this] { return on_closequery(); });
}

void Window::finish_closing() {
    if (!is_live()) return;
    const ScriptScope scope;
    closing_ = true;
    run_script([this] { on_close(); });
    retire();
    outer_widget().hide();
    // A sheet may have held a long list, whose memory the allocator would keep for good.
    if (is_sheet()) {
        dispose_and_give_memory_back(&outer_widget());
    } else {
        dispose(&outer_widget());
    }
    Desktop::instance().forget(*this);
    if (hand_back_) hand_back_(std::move(return_value_));
}

void Window::retire() {
    for (Control* control : controls()) control->retire();
    Object::retire();
}

bool Window::is_blocked() const {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != window();
}

bool Window::focusNextPrevChild(bool next) {
    std::vector<Control*> stops;
    collect_tab_stops(controls(), *this, stops);
    if (stops.empty()) return true;
    if (!next) std::ranges::reverse(stops);

    auto stop = std::ranges::find_if(stops, &Control::has_focus);
    if (stop == stops.end() || ++stop == stops.end()) stop = stops.begin();
    (*stop)->widget().setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (sheet_holder_ && is_live()) sheet_holder_->scroll_to((*stop)->widget());
    return true;
}

void Window::start_timer(std::chrono::milliseconds interval) {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
        if (is_live()) run_script([this] { on_timer(); });
    });
    timer->start(interval);
}

void Window::closeEvent(QCloseEvent* event) {
    event->ignore();
    post_call([this] {
        if (!is_blocked()) close_window();
    });
}

void Window::keyPressEvent(QKeyEvent* event) {
    const bool dismissed =
        event->key() == Qt::Key_Escape && kind() == WindowKind::response && design_.trim >= Trim::control_menu;
    if (!dismissed) return QWidget::keyPressEvent(event);
    close_window();
}

/// Follows the operator's moving and sizing.
bool Window::eventFilter(QObject* watched, QEvent* event) {
    if (placing_ || !is_live() || watched != &outer_widget() || !outer_widget().isVisible()) return false;
    if (outer_widget().isMinimized()) return false;

    if (event->type() == QEvent::Move) {
        design_.centred = false;
        design_.bounds.x = units_across(outer_widget().x());
        design_.bounds.y = units_down(outer_widget().y());
    } else if (event->type() == QEvent::Resize && design_.trim == Trim::resizable) {
        const QSize outer = outer_widget().contentsRect().size() + designed_trim;
        if (outer.width() != pixels_across(bounds().width)) design_.bounds.width = units_across(outer.width());
        if (outer.height() != pixels_down(bounds().height)) design_.bounds.height = units_down(outer.height());
    }
    return false;
}

QWidget& Window::outer_widget() {
    return sheet_holder_ ? static_cast<QWidget&>(*sheet_holder_) : *this;
}

void Window::dress(QWidget& outer, Qt::WindowFlags type) {
    Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (design_.trim >= Trim::control_menu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design_.trim >= Trim::minimize_box) flags |= Qt::WindowMinimizeButtonHint;
    if (design_.trim >= Trim::resizable) flags |= Qt::WindowMaximizeButtonHint;
    outer.setWindowFlags(kind() == WindowKind::popup ? type | Qt::FramelessWindowHint : flags);
    if (type != Qt::SubWindow && kind() != WindowKind::popup && design_.trim < Trim::minimize_box)
        forbid_minimizing(outer);
    outer.installEventFilter(this);
    place_outer_widget();
}

Bounds Window::bounds_filling(QSize workspace) {
    return to_units({QPoint(), workspace.shrunkBy(outer_widget().contentsMargins()) + designed_trim});
}

void Window::place_outer_widget() {
    QWidget& outer = outer_widget();
    if (outer.isMaximized() || outer.isMinimized()) return;
    const QScopedValueRollback placing(placing_, true);

    QSize size(pixels_across(bounds().width), pixels_down(bounds().height));
    if (kind() != WindowKind::popup) size = (size - designed_trim).grownBy(outer.contentsMargins());
    QRect rect(QPoint(pixels_across(bounds().x), pixels_down(bounds().y)), size);

    if (sheet_holder_) {
        if (design_.centred) rect.moveCenter(sheet_holder_->parentWidget()->rect().center());
        rect.moveTo(std::max(rect.x(), 0), std::max(rect.y(), 0));
    } else {
        // A window beside the frame keeps off its toolbar, which serves that window too.
        const Frame* frame = Desktop::instance().frame();
        QRect area = screen()->availableGeometry();
        if (design_.centred) rect.moveCenter(area.center());
        if (frame && kind() == WindowKind::main) area.setTop(std::max(area.top(), pixels_down(frame->workspace_y())));
        rect = moved_into(rect, kind() == WindowKind::popup ? area : area.marginsRemoved(desktop_trim));
    }

    if (design_.trim != Trim::resizable) outer.setFixedSize(size);
    outer.setGeometry(rect);
}

}  // namespace perivane
