// The registration of the data source, and the registry values beneath it.

#include <QDir>
#include <QFileInfo>

#include "contracts/functions.h"
#include "harness/shop_test.h"
#include "runtime/core/registry_values.h"

namespace perivane::test {
namespace {

const QString driver_key = R"(HKEY_LOCAL_MACHINE\SOFTWARE\ODBC\ODBCINST.INI\Microsoft Access Driver (*.mdb))";
const QString list_key = R"(HKEY_current_user\Software\ODBC\ODBC.INI\ODBC Data Sources)";
const QString source_key = R"(HKEY_current_user\Software\ODBC\odbc.ini\calvessa)";
const QString engine_key = source_key + R"(\engines\jet)";

/// The user's and the machine's configuration lie in the shop folder.
class DataSourceTest : public ShopTest {
protected:
    DataSourceTest() {
        // Set before a test body runs, so that registry values land under the test's current
        // folder and not in the configuration of whoever runs the tests.
        qputenv("XDG_CONFIG_HOME", QDir::current().filePath("user").toUtf8());
        qputenv("XDG_CONFIG_DIRS", QDir::current().filePath("machine").toUtf8());
    }

    ~DataSourceTest() override {
        // The variables belong to the whole process and would otherwise reach the tests that
        // follow.
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_DIRS");
    }

    // A helper with `ASSERT_TRUE` must return void; a failure leaves only the helper, not the test
    // that called it.
    static void install_driver() { ASSERT_TRUE(registry_set(driver_key, "Driver", QString("jet.so"))); }
    // Puts a folder where the key's file would lie, so that writing a value there fails.
    static void block(const QString& key) { ASSERT_TRUE(QDir().mkpath(registry_file(key))); }
};

TEST_F(DataSourceTest, RegistersTypedValuesAndCanDoSoAgain) {
    install_driver();
    EXPECT_TRUE(f_norbeth_access());
    // Puts text where a number belongs; the second registration has to replace it with 3, as the
    // table below checks.
    EXPECT_TRUE(registry_set(engine_key, "threads", QString("many")));
    EXPECT_TRUE(f_norbeth_access());

    const std::tuple<QString, QString, RegistryValue> values[] = {
        {list_key, "calvessa", "Microsoft Access Driver (*.mdb)"},
        {source_key, "DRIVER", "jet.so"},
        {source_key, "dbq", QDir::currentPath() + R"(\db\calvessa.mdb)"},
        {source_key, "driverid", 25U},
        {source_key, "safetransactions", 0U},
        {source_key, "engines", ""},
        {engine_key, "usercommitsync", "yes"},
        {engine_key, "threads", 3U},
    };
    for (const auto& [key, name, value] : values) EXPECT_EQ(registry_get(key, name), value) << name.toStdString();
}

TEST_F(DataSourceTest, EachFailureHasItsBox) {
    expect_box("错误", "应用程序无法获取Windows的系统目录，系统统将终止运行！");
    EXPECT_FALSE(f_norbeth_access());
    // Without a driver the registration must stop before it writes anything for the user.
    EXPECT_FALSE(QFileInfo::exists("user"));

    install_driver();
    block(list_key);
    expect_box("错误", "应用程序无法设置ODBC DATA SOURCE名称，系统将终止运行");
    EXPECT_FALSE(f_norbeth_access());
    // The list of sources is written before the source itself, so a failure there must leave no
    // source values.
    EXPECT_FALSE(registry_get(source_key, "driver"));

    // Lifts the first block, which works because the folder is empty, so that the next call gets
    // as far as the engine key.
    QDir().rmdir(registry_file(list_key));
    block(engine_key);
    expect_box("错误", "应用程序无法设置odbc.ini，系统将终止运行");
    EXPECT_FALSE(f_norbeth_access());
    // The source's own values come before the engine's and stay in place when the later step
    // fails.
    EXPECT_TRUE(registry_get(source_key, "driver"));
}

TEST_F(DataSourceTest, NoKeyLeadsOutOfItsRoot) {
    // An unknown root is refused outright.
    EXPECT_FALSE(registry_set(R"(HKEY_NOWHERE\a)", "name", 1U));
    // Mixes both kinds of slash, since ".." has to be stopped behind either.
    const QString path = registry_file(R"(HKEY_CURRENT_USER\..\..\a/../../../b)");
    // `cleanPath` resolves any ".." left in the path before the comparison, which a plain prefix
    // test would miss. The closing slash keeps a sibling folder with a longer name from matching.
    EXPECT_TRUE(QDir::cleanPath(path).startsWith(QDir::current().filePath("user/perivane/hkey_current_user/")));
}

}  // namespace
}  // namespace perivane::test
