#pragma once

#include "frame/password_window.h"

namespace perivane::frame {

/// The first window: lets an operator in, and then gives way to the frame.
class w_zc final : public PasswordWindow {
public:
    w_zc();

private:
    void on_open() override;
    void try_login();

    SingleLineEdit& sle_1 = place_field("sle_1", {1106, 228, 933, 104}, 10);           // the account number
    SingleLineEdit& sle_2 = place_password_field("sle_2", {1106, 468, 933, 104}, 20);  // its password
    PictureButton& cb_1 = place_button("cb_1", "登  录", "CreateIndex!", {1106, 676, 448, 108}, 40);  // logs in
    PictureButton& cb_2 = place_button("cb_2", "返  回", "Exit!", {1591, 676, 448, 108}, 50);         // leaves
    PictureButton& cb_3 = place_button("cb_3", "修改口令", "Custom094!", {1106, 820, 448, 108}, 60);  // opens w_gkl
};

}  // namespace perivane::frame
