// perivane-setup, and what the schema refuses.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "contracts/shop_folder.h"
#include "harness/shop_test.h"
#include "setup/new_shop.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

struct Outcome {
    int exit_code;
    QString output;
};

// Standard error is merged into standard output, so the text of a refusal reaches `output` too.
// The child inherits the test's current directory, and a relative folder such as "new/shop" is
// therefore made inside the test's own folder.
Outcome run_setup(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationDirPath() + "/perivane-setup", arguments);
    process.waitForFinished();
    return {process.exitCode(), process.readAll()};
}

// Returns the raw bytes of the file. A file that cannot be opened reads as empty.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

using SetupTest = ShopTest;

TEST_F(SetupTest, MakesAShopWhoseOwnerCanWorkAtOnce) {
    // The apostrophe would end a quoted SQL string early if the name were pasted into a statement
    // unescaped, and the Chinese characters check that the arguments and the window title keep
    // their encoding.
    const Outcome outcome = run_setup({"new/shop", "--name", "O'Hair 发屋", "--city", "苏州"});
    ASSERT_EQ(outcome.exit_code, 0);
    // The names in `shop_folder` are relative paths, so from here on the reads and the login below
    // work on the new shop and no longer on the test's own.
    QDir::setCurrent("new/shop");
    const QString password = shop_folder::initial_password.read().value_or("");
    EXPECT_TRUE(outcome.output.contains(shop_folder::settings_file));
    EXPECT_FALSE(outcome.output.contains(password));
    // Fails if either flag is set: neither the group nor other users may read the settings.
    EXPECT_FALSE(QFile::permissions(shop_folder::settings_file).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    // Searches the bytes of the file, not its tables, so the name must not be legible to somebody
    // who merely opens the file.
    EXPECT_FALSE(contents(shop_folder::database_file).contains("O'Hair"));

    expect_box("提示", "没有添加员工信息，请首先添加");
    log_in("sys", password);
    EXPECT_EQ(window("w_main").title(), "Perivane ---- O'Hair 发屋 · 苏州");
    EXPECT_EQ(sqlca().select_row("SELECT count(*) FROM user_menu WHERE userid = 'sys' AND useable = 'yes'")[0], 21);
    EXPECT_EQ(globals().g_i_srjg, 7);
}

// The owner copies the shop folder onto a stick every night: a password typed at the set-up is kept as a hash alone.
TEST_F(SetupTest, APasswordThatTheOwnerTypedIsWrittenNowhere) {
    // Called in this process instead of through perivane-setup. With `typed` set, no initial
    // password may be left in the folder for reading back, unlike in the test above.
    setup::create_shop("typed", {.name = "青丝坊", .city = "杭州", .initial_password = "Typed-2024", .typed = true});
    QDir::setCurrent("typed");
    EXPECT_EQ(shop_folder::initial_password.read(), std::nullopt);
    for (const char* file : {shop_folder::settings_file, shop_folder::database_file})
        EXPECT_FALSE(contents(file).contains("Typed-2024")) << file;

    expect_box("提示", "没有添加员工信息，请首先添加");
    log_in("sys", "Typed-2024");
    EXPECT_EQ(globals().g_zybh, "sys");
}

TEST_F(SetupTest, NeverTouchesADatabaseAndLeavesNothingHalfMade) {
    // The current folder already holds a shop, so a set-up in "." must fail and leave every byte
    // of the database as it was.
    const QByteArray before = contents(shop_folder::database_file);
    EXPECT_NE(run_setup({"."}).exit_code, 0);
    EXPECT_EQ(contents(shop_folder::database_file), before);

    EXPECT_NE(run_setup({"new/shop", "--name", QString(51, 'x')}).exit_code, 0);
    // Looks for the parent "new", not just "new/shop": folders made on the way to the refusal must
    // be gone as well.
    EXPECT_FALSE(QDir("new").exists());
}

TEST_F(SetupTest, UsesTheSettingsThatAreThere) {
    QDir().mkdir("second");
    // The folder has to exist first, because QFile::copy creates none. The set-up then gets no
    // name or city, must leave the copied settings unchanged, and must make a database that opens
    // with the password of the shop they came from.
    QFile::copy(shop_folder::settings_file, "second/perivane.ini");
    ASSERT_EQ(run_setup({"second"}).exit_code, 0);
    EXPECT_EQ(contents("second/perivane.ini"), contents(shop_folder::settings_file));
    EXPECT_TRUE(Transaction().connect("second/db/calvessa.db", shop_folder::database_password.read().value_or("")));
}

TEST_F(SetupTest, TheSchemaRefusesWhatMustNotBeStored) {
    // This row sits exactly on the limits: a name of ten characters and the largest signed 32-bit
    // integer. The statements below each go one step beyond what is allowed, such as a kh that
    // differs only in case, an eleventh character or one yuan more.
    sql("INSERT INTO card (kh, xm, je) VALUES ('a', '一二三四五六七八九十', 2147483647)");
    for (const char* statement : {"INSERT INTO card (kh) VALUES ('A')", "INSERT INTO card (kh) VALUES ('')",
                                  "INSERT INTO card (xm) VALUES ('x')", "UPDATE card SET xm = xm || 'x'",
                                  "UPDATE card SET je = je + 1", "UPDATE card SET je = 'many'"}) {
        EXPECT_EQ(database().execute_and_commit(statement).code(), SqlResult::failure) << statement;
    }
}

TEST_F(SetupTest, WholeNumbersRoundHalfToEvenAndNumbersAreNeverReused) {
    for (const QString table : {"card", "sfczjl"}) {
        SCOPED_TRACE(table.toStdString());
        // Rounding happens on both writes. 2.5 is stored as 2, 3.5 as 4 and -0.5 as 0; afterwards
        // 100 - 12.5 = 87.5 becomes 88, 99 - 12.5 = 86.5 becomes 86, and both -12.5 and -11.5
        // become -12.
        sql("INSERT INTO " + table +
            " (kh, je, cs) VALUES ('1', 100, 2.5), ('2', 99, 3.5), ('3', 0, 1), ('4', 1, 0),"
            " ('5', 100.01, -0.5); UPDATE " +
            table + " SET je = je - 12.5");
        // A value stored as anything but an integer drops its row from the result, so the list
        // then comes out too short.
        EXPECT_THAT(rows("SELECT je, cs FROM " + table +
                         " WHERE typeof(je) = 'integer' AND typeof(cs) = 'integer' ORDER BY kh"),
                    ElementsAre("88|2", "86|4", "-12|1", "-12|0", "88|0"));
    }

    // By default SQLite would give the second row number 1 again, since the table is empty by
    // then. It must get 2.
    sql("INSERT INTO sfptsf (je) VALUES (1); DELETE FROM sfptsf; INSERT INTO sfptsf (je) VALUES (2)");
    EXPECT_THAT(rows("SELECT bh FROM sfptsf"), ElementsAre("2"));
}

// A user who is not root installs through sudo. Where sudo is missing or keeps the user out, the scripts say what to do
// before they install anything.
TEST(InstallingScripts, SayHowToGetSudoAndStop) {
    const QTemporaryDir bin;
    // Opening for writing truncates the file, so a second call replaces the first answer. The file
    // is closed before it is run, and without the execute permission the shell would not run it as
    // a command.
    const auto put_sudo = [&](const QByteArray& answer) {
        QFile sudo(bin.filePath("sudo"));
        ASSERT_TRUE(sudo.open(QFile::WriteOnly));
        sudo.write("#!/bin/sh\necho '" + answer + "' >&2\nexit 1\n");
        sudo.close();
        sudo.setPermissions(sudo.permissions() | QFile::ExeOwner);
    };
    // PATH will hold this folder alone, so `id` has to be linked in. For the same reason a sudo
    // installed on the machine stays out of sight until `put_sudo` makes one.
    ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable("id"), bin.filePath("id")));
    const auto require_sudo = [&]() -> Outcome {
        QProcess bash;
        QProcessEnvironment environment;
        environment.insert("PATH", bin.path());
        bash.setProcessEnvironment(environment);
        bash.setProcessChannelMode(QProcess::MergedChannels);
        // "go on" is printed only if `require_sudo` returns success. Bash is started by its full
        // path because PATH does not lead to it.
        bash.start("/bin/bash",
                   {"-c", "source '" QT_TESTCASE_SOURCEDIR "/../scripts/prepare.sh' && require_sudo && echo go on"});
        bash.waitForFinished();
        return {bash.exitCode(), bash.readAll()};
    };

    const Outcome missing = require_sudo();
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_THAT(missing.output.toStdString(), testing::HasSubstr("apt-get install sudo"));
    EXPECT_THAT(missing.output.toStdString(), testing::HasSubstr("then log in again"));

    put_sudo("Sorry, user clerk may not run sudo on desk.");
    const Outcome kept_out = require_sudo();
    EXPECT_EQ(kept_out.exit_code, 1);
    EXPECT_THAT(kept_out.output.toStdString(), testing::HasSubstr("may not use sudo"));
    EXPECT_THAT(kept_out.output.toStdString(), testing::HasSubstr("sudo\", then log in again"));

    put_sudo("sudo: a password is required");  // then sudo asks for it when it installs
    EXPECT_EQ(require_sudo().output, "go on\n");
}

}  // namespace
}  // namespace perivane::test
