#pragma once

#include "sheets/shop_window.h"

namespace perivane::frame {

/// Names the system and the shop, and tells what the program runs on and whom to ask for help.
class w_about final : public ShopWindow {
public:
    w_about();

private:
    void on_open() override;

    StaticText& st_1 = place_label("st_1", {}, {1106, 72, 933, 100});         // the system's name
    StaticText& st_4 = place_label("st_4", "ver 1.1", {1106, 180, 933, 72});  // its version
    StaticText& st_3 = place_label("st_3", {}, {1143, 324, 860, 120});        // the shop
    StaticText& st_2 = place_label("st_2", {}, {1143, 452, 860, 120});        // its city

    /// Closes the box.
    PictureButton& cb_1 = place_button("cb_1", "确    定", R"(.\sysbmp\queren.ico)", {1564, 660, 475}, 10);
    /// Shows the system information.
    PictureButton& cb_2 = place_button("cb_2", "系统信息", R"(.\sysbmp\xtxx.ico)", {1564, 780, 475}, 20);
    /// Shows the support contact.
    PictureButton& cb_3 = place_button("cb_3", "联系我们", R"(.\sysbmp\jszc.ico)", {1564, 900, 475}, 20);
};

}  // namespace perivane::frame
