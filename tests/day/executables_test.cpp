// What the two executables do before there is any work to be done.

#include "contracts/shop_folder.h"
#include "day/installed_test.h"

namespace perivane::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using ExecutablesTest = InstalledTest;

TEST_F(ExecutablesTest, AMissingLibraryIsNamedAndTheStartFails) {
    ASSERT_TRUE(QFile::remove(installed("lib/perivane/stravel.so")));
    start_program();
    wait_for("程序错误");
    // The program waits in its error box and ends only once that is closed.
    press({"Return"});
    EXPECT_EQ(program().wait_for_exit_code(), 1);
    EXPECT_THAT(program().readAll().toStdString(), HasSubstr("无法加载程序库 stravel"));
}

TEST_F(ExecutablesTest, SetupAsksOnATerminalAndHidesThePassword) {
    Terminal setup = start_setup();
    // The blanks around the name must be gone from the stored row.
    setup.answer("店铺名称", " 青丝坊 ");
    setup.answer("所在地市", "杭州");
    // Refused at once for its 18 characters, so the same question follows instead of the
    // repetition.
    setup.answer("sys 的口令", "secret-is-too-long");
    setup.answer("sys 的口令", "secret-1");
    // Ends in the letter l, not the digit 1, so the two entries differ and both questions are put
    // again.
    setup.answer("再输入一次", "secret-l");
    setup.answer("sys 的口令", "secret-2");
    setup.answer("再输入一次", "secret-2");
    ASSERT_EQ(setup.wait_for_exit_code(), 0);

    // The city shows that ordinary answers do appear on the terminal. All passwords tried begin
    // alike, so one search covers them.
    EXPECT_THAT(setup.shown().toStdString(),
                AllOf(HasSubstr("杭州"), HasSubstr("请重新输入"), HasSubstr("不一致"), Not(HasSubstr("secret"))));
    EXPECT_TRUE(setup.echoes());
    EXPECT_THAT(rows("SELECT xqmc, szds FROM xqxx"), ElementsAre("青丝坊|杭州"));
    // The profile keeps no password; the account table holds an Argon2id hash.
    EXPECT_EQ(shop_folder::initial_password.in(Profile::read(at_home("shop/perivane.ini")).value()), std::nullopt);
    EXPECT_THAT(rows("SELECT substr(PASS, 1, 10) FROM XT_ZYMD WHERE ZYBH = 'sys'"), ElementsAre("$argon2id$"));
}

TEST_F(ExecutablesTest, SetupInterruptedAtThePasswordLeavesTheTerminalAndTheFolderAsTheyWere) {
    Terminal setup = start_setup();
    setup.answer("店铺名称", "青丝坊");
    setup.answer("所在地市", "杭州");
    // The interruption has to come while the password is awaited, when echoing is off and must be
    // restored.
    setup.await_question("sys 的口令");
    setup.interrupt();

    EXPECT_TRUE(setup.echoes());
    // Neither the profile nor the database may exist before the last question is answered.
    EXPECT_FALSE(QFileInfo::exists(at_home("shop/perivane.ini")));
    EXPECT_FALSE(QFileInfo::exists(at_home("shop/db")));
}

}  // namespace
}  // namespace perivane::test
