/*
 * Gives the password windows their fields and keyboard handling. A derived window places its
 * fields and then calls `chain`, which every other step relies on: the key handlers and
 * `refuse_password` use the stored pointers without checking them. Those pointers are not owned
 * here.
 */
#include "frame/password_window.h"

#include <algorithm>
#include <array>

#include "contracts/codes.h"
#include "runtime/windows/message_box.h"

namespace perivane::frame {

SingleLineEdit& PasswordWindow::place_field(const QString& name, const Bounds& bounds, int tab_order) {
    auto& field = place<SingleLineEdit>(name, bounds, tab_order);
    field.set_text_colour(QColor(0, 0, 128));
    return field;
}

SingleLineEdit& PasswordWindow::place_password_field(const QString& name, const Bounds& bounds, int tab_order) {
    auto& field = place_field(name, bounds, tab_order);
    field.set_password_style(codes::password_length);
    return field;
}

void PasswordWindow::chain(std::vector<SingleLineEdit*> fields, CommandButton& confirm) {
    fields_ = std::move(fields);
    confirm_ = &confirm;
    // Requires at least two fields. Whenever the password field gets the focus it is emptied, so
    // typing starts afresh.
    fields_[1]->on_getfocus = [this] { fields_[1]->clear(); };
}

void PasswordWindow::refuse_password(const QString& title, const QString& text) {
    message_box(title, text);
    fields_[1]->clear();
    fields_[1]->set_focus();
}

bool PasswordWindow::on_key(const QKeyEvent& key) {
    if (is_enter(key)) return press_enter();
    if (key.key() == Qt::Key_Down) return go_round(1);
    if (key.key() == Qt::Key_Up) return go_round(-1);
    return key.key() == Qt::Key_Escape && close_window();
}

bool PasswordWindow::press_enter() {
    const auto field = std::ranges::find_if(fields_, &Control::has_focus);
    if (field != fields_.end() && *field != fields_.back()) {
        // `field` is an iterator, so `field[1]` is the next field in the chain. With two fields,
        // Enter moves from the first to the second, and in the last it presses the button.
        field[1]->set_focus();
    } else if (field != fields_.end() || confirm_->has_focus()) {
        confirm_->on_clicked();
    } else {
        return false;
    }
    return true;
}

bool PasswordWindow::go_round(int steps) {
    const std::array<Control*, 3> stops{fields_[0], fields_[1], confirm_};
    const auto* stop = std::ranges::find_if(stops, &Control::has_focus);
    if (stop == stops.end()) return false;
    // Adding the size keeps the index from going negative: up from the first stop gives (0 - 1 +
    // 3) % 3 = 2, the button, and down from there (2 + 1 + 3) % 3 = 0.
    stops[(stop - stops.begin() + steps + std::ssize(stops)) % std::ssize(stops)]->set_focus();
    return true;
}

}  // namespace perivane::frame
