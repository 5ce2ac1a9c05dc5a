/*
 * Gives controls their place, colours, focus scripts and end. A Container makes the control's
 * widget a child of its surface and keeps a pointer to the control in placing order. Focus events
 * come in from the widget's own event handler. Removal retires a control, after those inside it,
 * before its widget is disposed of.
 */
#include "runtime/windows/control.h"

#include <QFocusEvent>

#include "runtime/drawing/units.h"
#include "runtime/windows/window.h"

namespace perivane {
namespace {

void set_colour(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour) {
    QPalette palette = widget.palette();
    for (const auto role : roles) {
        // The Disabled group is left alone, so a disabled control keeps that group's colours.
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
    widget.setPalette(palette);
}

}  // namespace

Window* Control::parent_window() {
    return Window::holding(&widget());
}

void Control::set_bounds(const Bounds& bounds) {
    bounds_ = bounds;
    widget().setGeometry(widget_geometry(bounds));
}

QRect Control::widget_geometry(const Bounds& bounds) {
    return to_pixels(bounds);
}

bool Control::has_focus() {
    const Window* window = parent_window();
    const QWidget* focused = window ? window->focusWidget() : nullptr;
    return focused && (focused == &widget() || widget().isAncestorOf(focused));
}

void Control::set_text_colour(const QColor& colour) {
    set_colour(widget(), {QPalette::Text, QPalette::WindowText}, colour);
}

void Control::set_back_colour(const QColor& colour) {
    set_colour(widget(), {QPalette::Base, QPalette::Window}, colour);
}

void Control::retire() {
    for (Control* inner : inner_controls()) inner->retire();
    Object::retire();
}

void Control::notice_focus_event(const QEvent& event) {
    if (event.type() != QEvent::FocusIn && event.type() != QEvent::FocusOut) return;
    if (!is_live()) return;

    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    const bool lent =
        reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
    if (event.type() == QEvent::FocusIn) {
        // Focus that leaves with the window keeps focused_ true, so its return runs nothing; focus
        // that first arrives with the window finds it false and runs the script.
        if (!std::exchange(focused_, true) || !lent) on_getfocus();
    } else if (!lent) {
        focused_ = false;
        on_losefocus();
    }
}

void Container::attach(Control& control, const QString& name, const Bounds& bounds, int tab_order) {
    control.name_ = name;
    control.tab_order_ = tab_order;
    control.widget().setObjectName(name);
    control.widget().setParent(&surface_);
    control.set_bounds(bounds);
    // A group box goes behind its siblings, or it could cover the controls it frames.
    if (control.kind() == ControlKind::groupbox) control.widget().lower();
    // Qt hides a widget that gets a new parent, so one placed on a surface already in view must be
    // shown.
    if (surface_.isVisible()) control.widget().show();
    controls_.push_back(&control);
}

void Container::remove(Control& control) {
    std::erase(controls_, &control);
    control.retire();
    control.widget().hide();
    dispose(&control.widget());
}

}  // namespace perivane
