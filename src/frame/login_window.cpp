/*
 * Checks the typed number and password through `log_in` and hands over to the main window. A
 * refusal keeps this window open for another try. On success the operator's identity goes into the
 * shared globals first, because the frame reads it while it opens.
 */
#include "frame/login_window.h"

#include "contracts/globals.h"
#include "contracts/names.h"
#include "contracts/shop_folder.h"
#include "contracts/user_events.h"
#include "frame/accounts.h"
#include "runtime/windows/desktop.h"

namespace perivane::frame {

w_zc::w_zc() : PasswordWindow({.bounds = {0, 0, 2149, 1136}, .trim = Trim::title_bar, .centred = true}) {
    place<Picture>("p_1", {0, 0, 1015, 1048}, 0, R"(.\sysbmp\zc.bmp)", Picture::Border::lowered);
    place_label("st_1", "登录人员编号：", {1106, 148, 933, 72});
    place_label("st_3", "登录人员口令：", {1106, 388, 933, 72});

    chain({&sle_1, &sle_2}, cb_1);
    cb_1.on_clicked = [this] { try_login(); };
    cb_2.on_clicked = [this] { close_window(); };
    cb_3.on_clicked = [] { open_window(names::w_gkl); };
}

void w_zc::on_open() {
    // Should this fail, the other accounts can still log in.
    static_cast<void>(ensure_built_in_account(sqlca(), shop_folder::initial_password.read()));
}

void w_zc::try_login() {
    const std::optional<Operator> admitted = log_in(sqlca(), sle_1.text(), sle_2.text());
    if (!admitted) return refuse_password("登录失败!", "用户登录口令错误!");

    Globals& shared = globals();
    shared.g_username = admitted->name;
    // Takes the stored spelling instead of the typed one, since the frame compares this number
    // with the built-in account by `==`, which heeds case.
    shared.g_zybh = admitted->number;
    // Administrators all share one rights number, while any other operator's rights number is the
    // account number.
    shared.g_qxbh = admitted->is_administrator ? shared.g_glyqxbh : admitted->number;

    hide();  // the frame may have notices for the operator before it has finished opening
    // Posted once the frame is open, to make it write the operator's name into its status bar.
    if (Window* frame = open_window(names::w_main)) frame->post(events::user_setczy);
    close_window();
}

}  // namespace perivane::frame
