#pragma once

#include <vector>

#include "sheets/shop_window.h"

namespace perivane::frame {

/// What the login and the password change share: an account number, its password, and the same keys.
class PasswordWindow : public ShopWindow {
protected:
    using ShopWindow::ShopWindow;

    SingleLineEdit& place_field(const QString& name, const Bounds& bounds, int tab_order);
    SingleLineEdit& place_password_field(const QString& name, const Bounds& bounds, int tab_order);

    /// Enter goes through `fields`, of which the first two are the number and the password, and then presses `confirm`.
    /// The arrow keys go round those two and `confirm`. Escape closes the window.
    void chain(std::vector<SingleLineEdit*> fields, CommandButton& confirm);
    /// Says that the number or the password was wrong, and lets the operator type the password again.
    void refuse_password(const QString& title, const QString& text);

    bool on_key(const QKeyEvent& key) override;

private:
    bool press_enter();
    /// Moves the focus one stop on, or back for -1.
    bool go_round(int steps);

    std::vector<SingleLineEdit*> fields_;
    CommandButton* confirm_ = nullptr;
};

}  // namespace perivane::frame
