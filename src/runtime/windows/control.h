#pragma once

#include <QEvent>
#include <QWidget>
#include <memory>
#include <vector>

#include "runtime/core/bounds.h"
#include "runtime/core/object.h"
#include "runtime/core/registry.h"

namespace perivane {

class Window;

/// The system class of a control. A class derived from one counts as that one.
enum class ControlKind {
    checkbox,
    commandbutton,
    datawindow,
    dropdownlistbox,
    dropdownpicturelistbox,
    editmask,
    graph,
    groupbox,
    line,
    listbox,
    multilineedit,
    picture,
    radiobutton,
    richtextedit,
    singlelineedit,
    statictext,
    tab,
    treeview,
    userobject,
};

/// What every control has beyond its Qt widget: a name, bounds in layout units, a tab order and named events.
class Control : public Object {
public:
    virtual QWidget& widget() = 0;
    virtual ControlKind kind() const = 0;
    /// The controls that lie inside this one: those of a user object, the pages of a tab.
    virtual std::vector<Control*> inner_controls() const { return {}; }

    /// Runs once before the window's `on_open`, when the window has set the control's properties.
    virtual void on_constructor() {}

    const QString& name() const { return name_; }
    Window* parent_window();

    const Bounds& bounds() const { return bounds_; }
    void set_bounds(const Bounds& bounds);

    /// Tab visits the controls in ascending order; 0 keeps it out.
    int tab_order() const { return tab_order_; }
    void set_tab_order(int order) { tab_order_ = order; }

    void set_focus() { widget().setFocus(Qt::OtherFocusReason); }
    /// Whether the keys of its window go to this control, also while another window is in front.
    bool has_focus();

    void set_text_colour(const QColor& colour);
    void set_back_colour(const QColor& colour);

    void retire() override;

    /// Neither runs when the focus only leaves with the whole window or for a pop-up, and comes back.
    Script<void()> on_getfocus;
    Script<void()> on_losefocus;

protected:
    /// Where the widget stands for the given bounds.
    virtual QRect widget_geometry(const Bounds& bounds);
    void notice_focus_event(const QEvent& event);

private:
    friend class Container;

    QString name_;
    Bounds bounds_;
    int tab_order_ = 0;
    bool focused_ = false;
};

/// The base of a control that is the Qt widget `Widget`.
template <class Widget, ControlKind Kind>
class ControlOf : public Widget, public Control {
public:
    QWidget& widget() final { return *this; }
    ControlKind kind() const override { return Kind; }

protected:
    bool event(QEvent* event) override {
        const bool handled = Widget::event(event);
        notice_focus_event(*event);
        return handled;
    }
};

/// What holds controls: a window or a user object. It places them as its members are initialised, and owns them.
class Container {
public:
    /// In the order in which they were placed.
    const std::vector<Control*>& controls() const { return controls_; }

    /// Places a new `Class`, made from `arguments`.
    template <std::derived_from<Control> Class, class... Arguments>
    Class& place(const QString& name, const Bounds& bounds, int tab_order, Arguments&&... arguments) {
        return adopt(std::make_unique<Class>(std::forward<Arguments>(arguments)...), name, bounds, tab_order);
    }

    /// Places a new control of the class that some library has registered as `class_name`.
    template <std::derived_from<Control> Interface>
    Interface& place_registered(const QString& class_name, const QString& name, const Bounds& bounds, int tab_order) {
        return adopt(create_object<Interface>(class_name), name, bounds, tab_order);
    }

    /// Takes a control out and deletes it.
    void remove(Control& control);

protected:
    explicit Container(QWidget& surface) : surface_(surface) {}
    ~Container() = default;

private:
    template <class Class>
    Class& adopt(std::unique_ptr<Class> control, const QString& name, const Bounds& bounds, int tab_order) {
        attach(*control, name, bounds, tab_order);
        return *control.release();  // its parent widget deletes it
    }

    void attach(Control& control, const QString& name, const Bounds& bounds, int tab_order);

    QWidget& surface_;
    std::vector<Control*> controls_;
};

/// A control made of other controls.
class UserObject : public ControlOf<QWidget, ControlKind::userobject>, public Container {
public:
    UserObject() : Container(widget()) {}

    std::vector<Control*> inner_controls() const override { return controls(); }
};

}  // namespace perivane
