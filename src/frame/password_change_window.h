#pragma once

#include "frame/password_window.h"

namespace perivane::frame {

/// Changes the password of an account whose current password the operator knows.
class w_gkl final : public PasswordWindow {
public:
    w_gkl();

private:
    void change_password();

    SingleLineEdit& sle_1 = place_field("sle_1", {549, 72, 731, 96}, 10);            // the account number
    SingleLineEdit& sle_2 = place_password_field("sle_2", {549, 204, 731, 96}, 20);  // its current password
    SingleLineEdit& sle_3 = place_password_field("sle_3", {549, 336, 731, 96}, 30);  // the new one
    SingleLineEdit& sle_4 = place_password_field("sle_4", {549, 468, 731, 96}, 40);  // the new one again
    PictureButton& cb_2 = place_button("cb_2", "取消(&C)", R"(.\sysbmp\quxiao.ico)", {869, 636, 411}, 50);  // closes
    PictureButton& cb_1 = place_button("cb_1", "确定(&Q)", R"(.\sysbmp\queren.ico)", {421, 636, 411}, 60);  // stores
};

}  // namespace perivane::frame
