// The application object and the global functions.

#include <QDirIterator>

#include "contracts/functions.h"
#include "contracts/shop_folder.h"
#include "harness/shop_test.h"

namespace perivane::test {
namespace {

using shop_folder::database_file;
using shop_folder::settings_file;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using Files = std::map<QString, QByteArray>;

// Maps each file that opens, subfolders included, to its bytes, so two snapshots of the folder can
// be compared with ==. A file that does not open is left out of the map.
Files read_shop_folder() {
    Files files;
    for (QDirIterator paths(".", QDir::Files, QDirIterator::Subdirectories); paths.hasNext();) {
        QFile file(paths.next());
        if (file.open(QFile::ReadOnly)) files[file.fileName()] = file.readAll();
    }
    return files;
}

// Opening with WriteOnly empties an existing file first, so the bytes replace its content. A
// failed ASSERT_TRUE leaves only this helper, and the calling test runs on.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(bytes);
}

using StartUpTest = ShopTest;

TEST_F(StartUpTest, ReadsTheShopAndEndsWithItsLastWindow) {
    start();
    EXPECT_EQ(globals().gs_xjmc + globals().g_szds + globals().g_username, "青丝坊杭州登陆人");
    EXPECT_FALSE(application().exit_code());
    press(Qt::Key_Escape);
    EXPECT_EQ(application().exit_code(), 0);
}

TEST_F(StartUpTest, SaysWhyItCannotConnectAndChangesNothing) {
    // Read before the first case, because later cases overwrite or delete the settings file that
    // holds it.
    const std::string password = shop_folder::database_password.read().value_or("").toStdString();
    // The lambdas capture nothing, so they convert to plain function pointers. The SQLite header
    // is given with its length, 16, because its last byte is a zero at which a plain C string
    // would end; with 4080 more zeros the file has 4096 bytes.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { QFile::remove(database_file); }, "找不到数据库文件"},
        {[] { write_file(database_file, QByteArray(8192, 'x')); }, "已损坏"},
        {[] { write_file(database_file, ""); }, "不是本系统的数据库"},
        {[] { write_file(database_file, QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0')); }, "未加密"},
        {[] { set_profile_string(settings_file, "database", "password", "wrong"); }, "口令不对"},
        {[] { write_file(settings_file, "[support]\n"); }, "没有 password"},
        {[] { QFile::remove(settings_file); }, "无法读取设置文件"},
    };
    const Files sound = read_shop_folder();
    for (const auto& [damage, reason] : cases) {
        SCOPED_TRACE(reason);
        damage();
        // Taken after the damage and before the start, so the comparison below notices a file that
        // starting creates, changes or removes.
        const Files damaged = read_shop_folder();
        expect_box("无法连接到数据库", AllOf(HasSubstr(reason), Not(HasSubstr(password))));
        start();
        EXPECT_EQ(application().exit_code(), 1);
        EXPECT_EQ(find_window("w_zc"), nullptr);
        stop();
        EXPECT_TRUE(read_shop_folder() == damaged);
        // Puts the sound bytes back, and with them a deleted file, so the next case has only its
        // own damage.
        for (const auto& [path, bytes] : sound) write_file(path, bytes);
    }
}

TEST_F(StartUpTest, GlobalFunctionsAnswerByName) {
    sql("INSERT INTO user_menu (userid, item_class, useable) VALUES ('01', 'm_zhgl', 'yes'), ('01', 'm_cx', 'no')");
    start();
    EXPECT_TRUE(f_jianquan("01", "m_zhgl"));
    EXPECT_FALSE(f_jianquan("01", "m_cx"));
    // Pasted into the SQL text, the quotes in this id would end the literal and add an OR that
    // could match the row of user 01. As a plain value it belongs to nobody.
    EXPECT_FALSE(f_jianquan("02' OR '1", "m_zhgl"));

    // When the first number has fewer digits, the count runs on through the next power of ten
    // above the second: 10000 - 9990 + 12 = 22, and 100000 - 10000 + 0 = 90000. With equally many
    // digits it is the plain distance, 9500 - 9000 = 500.
    EXPECT_EQ(f_getbzcz(12, 9990), 22);
    EXPECT_EQ(f_getbzcz(9000, 9500), 500);
    EXPECT_EQ(f_getbzcz(0, 10'000), 90'000);
    EXPECT_EQ(f_getbzcz({}, 5), std::nullopt);
    EXPECT_EQ(f_getnum("12"), 0);
    EXPECT_EQ(f_gettoday().to_string(), "2024-03-05 00:00:00");
    EXPECT_EQ(globals().g_today, QDate(2024, 3, 5));

    // The screen is 6245 x 3072 units.
    Window& login = window("w_zc");
    login.set_bounds({0, 0, 1000, 2619});
    f_center(login);
    // Across, (6245 - 1000) / 2 = 2622.5 is cut to 2622. Down, the result lies above the plain
    // middle of 226 and may be negative, which puts the top edge off the screen.
    EXPECT_EQ(login.bounds(), (Bounds{2622, -3, 1000, 2619}));
}

TEST_F(StartUpTest, ASettingsFileThatCannotBeReadIsToldApartFromAMissingOne) {
    ASSERT_TRUE(QFile::remove(settings_file));
    // A folder under the file's name exists but cannot be opened as a file, so reading fails for
    // another reason than absence.
    ASSERT_TRUE(QDir().mkdir(settings_file));
    expect_box("无法连接到数据库", AllOf(HasSubstr("检查它的类型和权限"), Not(HasSubstr("perivane-setup"))));
    start();
    EXPECT_EQ(application().exit_code(), 1);
}

}  // namespace
}  // namespace perivane::test
