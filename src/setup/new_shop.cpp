#include "setup/new_shop.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <utility>

#include "contracts/codes.h"
#include "contracts/function_menus.h"
#include "contracts/shop_folder.h"
#include "runtime/core/disk.h"
#include "runtime/core/password.h"
#include "runtime/database/transaction.h"
#include "setup/schema.h"

namespace perivane::setup {
namespace {

constexpr int database_password_length = 32;

void require(const SqlResult& result) {
    if (!result) throw SetupError("无法建立数据库：" + result.error());
}

void offer_menu_item(Transaction& database, const char* name, const char* text) {
    require(database.execute("INSERT INTO menulist (menuname, menuitem) VALUES (?, ?)", {text, name}));
    require(database.execute(
        "INSERT INTO user_menu (userid, menu_name, item_class, item_name, useable) VALUES (?, '', ?, ?, ?)",
        {codes::built_in_account, name, text, codes::granted}));
}

/// The program's one rule of rounding, as SQL: a fraction that reaches a whole-number column becomes the nearest whole
/// number, and one that lies halfway the even one (12.5 becomes 12, 13.5 becomes 14), so that halves taken from many
/// cards do not all lean one way. It happens where a charge of yuan and fen is taken from a card's whole yuan.
QString rounded_half_to_even(const char* column) {
    return QString("CASE abs(%1 - round(%1)) WHEN 0.5 THEN 2 * round(%1 / 2) ELSE round(%1) END").arg(column);
}

/// A trigger that rounds a row: %1 is the table, %2 and %3 name the event, %4 and %5 round the money and the uses.
constexpr auto whole_number_trigger = R"(CREATE TRIGGER %1_whole_after_%2 AFTER %3 ON %1
WHEN typeof(new.je) = 'real' OR typeof(new.cs) = 'real' BEGIN
    UPDATE %1 SET je = %4, cs = %5 WHERE rowid = new.rowid;
END;
)";

/// The triggers that keep the money and the uses of `table` whole after every insert and every change of them.
QString whole_number_triggers(const char* table) {
    QString triggers;
    for (const auto& [name, event] : {std::pair{"insert", "INSERT"}, std::pair{"update", "UPDATE OF je, cs"}}) {
        triggers += QString(whole_number_trigger)
                        .arg(table, name, event, rounded_half_to_even("je"), rounded_half_to_even("cs"));
    }
    return triggers;
}

/// With a `typed_password` the database gets the built-in account; otherwise the login window makes it, from the
/// password that the settings file holds.
void fill_database(const QString& path, const QString& password, const NewShop& shop,
                   const std::optional<QString>& typed_password) {
    Transaction database;
    require(database.connect(path, password));
    require(database.execute_script(schema_sql));
    for (const char* table : {"card", "sfczjl"}) require(database.execute_script(whole_number_triggers(table)));
    require(database.execute("INSERT INTO xqxx (xqmc, szds) VALUES (?, ?)", {shop.name, shop.city}));
    require(database.execute("INSERT INTO xtcs (csbh, csz, cssm) VALUES (1, '7', '提前几天提醒客户的生日')"));
    require(database.execute("INSERT INTO fwxm (fwxm) VALUES (?)", {codes::haircut}));
    if (typed_password) {
        require(database.execute("INSERT INTO XT_ZYMD (ZYBH, ZYXM, PASS) VALUES (?, '系统管理员', ?)",
                                 {codes::built_in_account, hash_password(*typed_password)}));
    }
    for (const FunctionMenu& menu : function_menus()) {
        offer_menu_item(database, menu.name, menu.text);
        for (const FunctionItem& item : menu.items) offer_menu_item(database, item.name, item.text);
    }
    require(database.commit());
}

Profile new_settings(const NewShop& shop) {
    Profile settings;
    const auto set = [&](const shop_folder::Setting& setting, const QString& value) {
        settings.set_value(setting.section, setting.key, value);
    };
    set(shop_folder::database_password, random_password(database_password_length));
    if (!shop.typed) set(shop_folder::initial_password, shop.initial_password);
    set(shop_folder::support_contact, "请联系为本店安装本系统的人员。");
    return settings;
}

/// The folders that making `path` would add, the deepest first.
QStringList missing_folders(const QString& path) {
    QStringList missing;
    for (QFileInfo folder(QDir::cleanPath(QDir(path).absolutePath())); !folder.exists();
         folder.setFile(folder.path())) {
        missing << folder.filePath();
    }
    return missing;
}

}  // namespace

bool has_database(const QString& folder) {
    return QDir(folder).exists(shop_folder::database_file);
}

bool has_settings(const QString& folder) {
    return QDir(folder).exists(shop_folder::settings_file);
}

void create_shop(const QString& folder, const NewShop& shop) {
    const QString database_path = QDir(folder).absoluteFilePath(shop_folder::database_file);
    const QString settings_path = QDir(folder).absoluteFilePath(shop_folder::settings_file);
    if (has_database(folder)) throw SetupError("数据库 " + database_path + " 已经存在，没有作任何改动。");

    const bool keeps_settings = has_settings(folder);
    const std::optional<Profile> settings = keeps_settings ? Profile::read(settings_path) : new_settings(shop);
    if (!settings) throw SetupError("无法读取设置文件 " + settings_path);
    // A password that the owner typed is stored as the account's hash alone: no file ever holds it.
    const std::optional<QString> typed_password =
        shop.typed && !keeps_settings ? std::optional(shop.initial_password) : std::nullopt;
    const auto require_setting = [&](const shop_folder::Setting& setting) {
        if (setting.in(*settings).value_or("").isEmpty()) {
            throw SetupError(
                QString("设置文件 %1 的 [%2] 中没有 %3。").arg(settings_path, setting.section, setting.key));
        }
    };
    require_setting(shop_folder::database_password);
    if (!typed_password) require_setting(shop_folder::initial_password);
    if (typed_password.value_or(shop_folder::initial_password.in(*settings).value_or("")).size() >
        codes::password_length) {
        throw SetupError(QString("sys 的初始口令最多 %1 个字符。").arg(codes::password_length));
    }

    const QString database_folder = QFileInfo(database_path).path();
    auto undo = qScopeGuard([&, made = missing_folders(database_folder)] {
        if (!keeps_settings) QFile::remove(settings_path);
        for (const QString& path : made) QDir().rmdir(path);
    });

    // The database gets its name last, when it is whole and its password is safely stored.
    QTemporaryFile draft(database_path + ".XXXXXX");
    if (!QDir().mkpath(database_folder) || !draft.open())
        throw SetupError("无法在 " + database_folder + " 中建立文件。");
    const QString draft_path = draft.fileName();
    draft.close();
    fill_database(draft_path, shop_folder::database_password.in(*settings).value_or(""), shop, typed_password);
    // A settings file that may not last would leave a database that nobody can open: the set-up is undone.
    if (const Replacement written = keeps_settings ? Replacement() : settings->write(settings_path);
        !written.is_written()) {
        const QString reason = written.is_in_place() ? "磁盘在写入之后报告了错误。" : written.warning;
        throw SetupError("无法写入设置文件 " + settings_path + "，店铺没有建立：" + reason + "请检查磁盘后再试。");
    }
    if (!QFile::rename(draft_path, database_path)) throw SetupError("无法建立 " + database_path);
    undo.dismiss();
    if (!sync_folder(database_folder)) {
        throw SetupError("店铺已经建好，但是磁盘随后报告了错误，断电后数据库 " + database_path +
                         " 可能丢失。请检查磁盘，然后再运行一次本程序。");
    }
}

}  // namespace perivane::setup
