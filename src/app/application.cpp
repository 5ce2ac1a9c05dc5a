#include "app/application.h"

#include <QFile>
#include <QFileInfo>

#include "contracts/names.h"
#include "contracts/shop_folder.h"
#include "runtime/windows/desktop.h"
#include "runtime/windows/message_box.h"

namespace perivane::app {
namespace {

/// Whether the file is an SQLite database without a password, which this program never makes.
bool is_plain_sqlite(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) && file.read(16) == QByteArrayView("SQLite format 3\0", 16);
}

}  // namespace

void calvessa::on_open() {
    globals.g_username = "登陆人";
    // Where there is nothing to lock, as outside a shop folder, the connection says what is wrong.
    if (shop_in_use_.emplace(shop_folder::database_folder).outcome() == SoleUse::Outcome::taken) {
        message_box("提示", "本店的程序已经在运行，请使用已经打开的窗口。");
        halt(1);
        return;
    }
    if (const SqlResult connected = connect(); !connected) {
        message_box("无法连接到数据库", connected.error());
        halt(1);
        return;
    }

    const SelectedRow shop = globals.sqlca.select_row("SELECT xqmc, szds FROM xqxx");
    globals.gs_xjmc = shop[0].text();
    globals.g_szds = shop[1].text();
    open_window(names::w_zc);
}

SqlResult calvessa::connect() {
    const QString settings_path = QFileInfo(shop_folder::settings_file).absoluteFilePath();
    const std::optional<Profile> settings = Profile::read(settings_path);
    if (!settings) {
        const QString advice = QFileInfo::exists(settings_path)
                                   ? "它须是运行本程序的用户能读的文件，请检查它的类型和权限。"
                                   : "请在店铺文件夹中启动本程序；新店铺请先运行 perivane-setup。";
        return SqlResult::failed("无法读取设置文件 " + settings_path + "\n" + advice);
    }
    const QString password = shop_folder::database_password.in(*settings).value_or("");
    if (password.isEmpty()) return SqlResult::failed("设置文件 " + settings_path + " 的 [database] 中没有 password。");

    if (auto opened = globals.sqlca.connect(shop_folder::database_file, password); !opened) {
        return is_plain_sqlite(shop_folder::database_file)
                   ? SqlResult::failed(globals.sqlca.path() +
                                       " 是另一个程序的未加密数据库，不是本系统的数据库，请用备份恢复。")
                   : opened;
    }

    // An empty file opens too, and so would another program's database with the same password.
    const SelectedRow cards = globals.sqlca.select_row("SELECT 1 FROM sqlite_master WHERE name = 'card'");
    if (cards.result.code() != SqlResult::no_row) return cards.result;
    return SqlResult::failed(globals.sqlca.path() + " 不是本系统的数据库，请用备份恢复。");
}

}  // namespace perivane::app
