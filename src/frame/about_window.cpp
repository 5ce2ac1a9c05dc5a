/*
 * Sets up the dialog in two steps. The member initialisers place the labels and buttons first, so
 * the constructor body can already style them and attach the click handlers. The texts that depend
 * on the shared globals follow in `on_open`.
 */
#include "frame/about_window.h"

#include <QDir>

#include "contracts/globals.h"
#include "contracts/shop_folder.h"
#include "runtime/core/installation.h"
#include "runtime/drawing/fonts.h"
#include "runtime/windows/message_box.h"

namespace perivane::frame {
namespace {

void show_system_information() {
    // Resolves a relative database path against the current working directory, so the operator
    // sees where the file really is.
    const QString database = QDir::toNativeSeparators(QDir().absoluteFilePath(sqlca().path()));
    message_box("系统信息", "操作系统：" + operating_system() + "\n程序版本：" + globals().gs_xtmc + ' ' +
                                program_version() + "\n数据库：" + database);
}

}  // namespace

w_about::w_about()
    : ShopWindow(
          {.bounds = {0, 0, 2149, 1136}, .kind = WindowKind::response, .trim = Trim::control_menu, .centred = true}) {
    place<Picture>("p_1", {0, 0, 1015, 1048}, 0, R"(.\sysbmp\zc.bmp)", Picture::Border::lowered);
    place<GroupBox>("gb_1", {1106, 284, 933, 312}, 0);
    st_1.setFont(make_font(standard_face, 12, QFont::Bold));
    st_4.setFont(make_font(standard_face, 9, QFont::Bold));
    st_3.set_text_colour(Qt::blue);
    st_2.set_text_colour(Qt::blue);

    cb_1.on_clicked = [this] { close_window(); };
    cb_2.on_clicked = show_system_information;
    // Read at each click; without a readable contact the box appears with an empty text.
    cb_3.on_clicked = [] { message_box("提示", shop_folder::support_contact.read().value_or("")); };
}

void w_about::on_open() {
    const Globals& shared = globals();
    set_title("关于" + shared.gs_xtmc);
    st_1.setText(shared.gs_xtmc);
    st_3.setText(shared.gs_dwxz + "名称：" + shared.gs_xjmc);
    st_2.setText("所在地市：" + shared.g_szds);
}

}  // namespace perivane::frame
