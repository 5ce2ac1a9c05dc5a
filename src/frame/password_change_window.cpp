/*
 * Changes an account's password after checking the current one. The checks run in order, and each
 * failure shows its message and leaves the window open. Once the built-in account's new password
 * is surely stored, the initial one is also removed from the settings file. A store whose outcome
 * is in doubt still closes the window, after `warned_of_doubt` has been given the result.
 */
#include "frame/password_change_window.h"

#include "contracts/codes.h"
#include "contracts/globals.h"
#include "contracts/shop_folder.h"
#include "frame/accounts.h"
#include "runtime/windows/message_box.h"
#include "sheets/saving.h"

namespace perivane::frame {
namespace {

/// The password that the set-up made up for the built-in account has served once the account has one of its own. It
/// leaves the settings file, which goes onto every backup; the owner is told when it cannot.
void forget_initial_password() {
    // There are three outcomes: a complete write stays silent, a replacement that is in place but
    // not fully written is reported as removed with its warning, and otherwise the message says
    // that the password is still in the file.
    const Replacement removed = shop_folder::initial_password.remove();
    if (removed.is_written()) return;
    const QString file = QString("设置文件“%1”").arg(shop_folder::settings_file);
    const QString told = removed.is_in_place()
                             ? file + "已经去掉了安装时编造的初始口令 initial_password。\r\n" + removed.warning
                             : file + "不能改写，安装时编造的初始口令 initial_password 仍然留在其中。\r\n" +
                                   removed.warning +
                                   "\r\n请检查磁盘，然后再改一次 sys 的口令，或者把这一行从文件中删去。";
    message_box("警告", "口令已经更改。\r\n" + told, BoxIcon::exclamation);
}

}  // namespace

w_gkl::w_gkl()
    : PasswordWindow({.title = "修改口令",
                      .bounds = {0, 0, 1371, 884},
                      .kind = WindowKind::response,
                      .trim = Trim::title_bar,
                      .centred = true}) {
    place_label("st_1", "登录人员编号：", {55, 72, 466, 96}, Qt::AlignRight);
    place_label("st_3", "登录人员口令：", {55, 204, 466, 96}, Qt::AlignRight);
    place_label("st_4", "登录人员新口令", {55, 336, 466, 96}, Qt::AlignRight);
    place_label("st_5", "重新输入新口令", {55, 468, 466, 96}, Qt::AlignRight);

    chain({&sle_1, &sle_2, &sle_3, &sle_4}, cb_1);
    cb_1.on_clicked = [this] { change_password(); };
    cb_2.on_clicked = [this] { close_window(); };
}

void w_gkl::change_password() {
    const QString failure = "更改口令失败!";
    if (!is_current_password(sqlca(), sle_1.text(), sle_2.text())) return refuse_password(failure, "用户口令错误!");
    if (sle_3.text() != sle_4.text()) return message_box(failure, "两次数入的口令不一致");
    const SqlResult stored = store_password(sqlca(), sle_1.text(), sle_4.text());
    // Only a definite failure stops here. An unconfirmed result goes on, because the new password
    // may already be stored.
    if (!stored && !stored.is_unconfirmed()) return message_box(failure, stored.error());
    // Needs a confirmed store: if it is in doubt, the initial password may still be the valid one
    // and has to stay in the file. Case is ignored because the number is compared as typed.
    if (stored && QString::compare(sle_1.text(), codes::built_in_account, Qt::CaseInsensitive) == 0) {
        forget_initial_password();
    }
    warned_of_doubt(stored);
    close_window();
}

}  // namespace perivane::frame
