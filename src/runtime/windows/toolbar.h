#pragma once

#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <map>
#include <vector>

#include "runtime/windows/menu.h"

namespace perivane {

/// The frame's row of buttons, which follows the toolbar items of its menu. A click leaves the focus where it is;
/// from the keyboard the arrow keys go from button to button, Home and End to the first and the last, and Enter or
/// Space presses one. The keyboard passes over a button whose item does nothing, such as a spacer.
class Toolbar : public QWidget {
public:
    /// How the buttons look, as `uo_toolbarutil` sets it.
    struct Look {
        bool texts = false;       ///< under the pictures
        bool separators = false;  ///< in the gaps
        int picture_size = 16;
        QString sample_text;  ///< a button with a text is at least as wide as this one
    };

    Toolbar(MenuItem& menu, QWidget* parent);

    const Look& look() const { return look_; }
    void set_look(const Look& look);

    /// The buttons that show, from left to right.
    const std::vector<QToolButton*>& buttons() const { return shown_; }

    /// Takes the keyboard focus to the first button, or gives it back to where it was.
    void toggle_keyboard();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton& button_of(MenuItem& item);
    void arrange();
    /// The shown buttons whose items act when clicked, from left to right.
    std::vector<QToolButton*> keyboard_stops() const;

    MenuItem& menu_;
    Look look_;
    std::map<const MenuItem*, QToolButton*> buttons_;
    std::vector<QToolButton*> shown_;
    std::vector<int> separator_positions_;
    QPointer<QWidget> focus_lender_;
};

}  // namespace perivane
