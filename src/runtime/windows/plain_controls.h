#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "runtime/windows/control.h"

namespace perivane {

/// A text that is only read. One with room for several lines wraps and starts at the top.
class StaticText : public ControlOf<QLabel, ControlKind::statictext> {
public:
    explicit StaticText(const QString& text = {}, Qt::Alignment alignment = Qt::AlignLeft);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

/// A field for one line of text.
class SingleLineEdit : public ControlOf<QLineEdit, ControlKind::singlelineedit> {
public:
    SingleLineEdit();

    /// Masks what is typed and takes at most `limit` characters.
    void set_password_style(int limit);

    /// The operator has changed the text, and left the field or pressed Enter.
    Script<void()> on_modified;
};

/// A push button. Enter and its access key press it as Space does; holding any of them down presses it once.
class CommandButton : public ControlOf<QPushButton, ControlKind::commandbutton> {
public:
    explicit CommandButton(const QString& text = {});

    /// The script of a press. Calling it runs the press at once, as a window does for a key of its own.
    Script<void()> on_clicked;

protected:
    /// Runs `on_clicked` after the current event, unless by then the window is closed or waits for a box.
    void post_clicked();

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

/// A box that the operator ticks and clears.
class CheckBox : public ControlOf<QCheckBox, ControlKind::checkbox> {
public:
    explicit CheckBox(const QString& text, bool checked = false);

    /// The operator has changed the tick.
    Script<void()> on_clicked;
};

/// The radio buttons of one window exclude each other.
class RadioButton : public ControlOf<QRadioButton, ControlKind::radiobutton> {
public:
    explicit RadioButton(const QString& text, bool checked = false);

    Script<void()> on_clicked;
};

/// A frame behind some of the window's controls. It holds none of them.
class GroupBox : public ControlOf<QWidget, ControlKind::groupbox> {
public:
    explicit GroupBox(QString caption = {}) : caption_(std::move(caption)) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

/// A closed list to pick one item from. Items count from 1, and 0 is none. It is one line high whatever its bounds say.
class DropDownListBox : public ControlOf<QComboBox, ControlKind::dropdownlistbox> {
public:
    DropDownListBox();

    /// Appends an item without picking it.
    void add_item(const QString& text, const QIcon& picture = {});
    /// The first item that begins with `text`, whatever the case.
    int find_item(const QString& text) const { return findText(text, Qt::MatchStartsWith) + 1; }
    void select_item(int item) { setCurrentIndex(item - 1); }
    QString text() const { return currentText(); }

    /// The operator has picked an item.
    Script<void(int item)> on_selectionchanged;

protected:
    QRect widget_geometry(const Bounds& bounds) override;
};

/// A drop-down list whose items carry pictures.
class DropDownPictureListBox : public DropDownListBox {
public:
    ControlKind kind() const override { return ControlKind::dropdownpicturelistbox; }
};

/// A picture stretched over its bounds.
class Picture : public ControlOf<QFrame, ControlKind::picture> {
public:
    enum class Border { none, lowered };

    explicit Picture(const QString& picture_name, Border border = Border::none);

    const QString& picture_name() const { return picture_name_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_name_;
    QIcon picture_;
};

/// A straight rule that fills its bounds.
class Line : public ControlOf<QWidget, ControlKind::line> {
public:
    explicit Line(const QColor& colour);
};

}  // namespace perivane
