// perivane-setup, and what the schema refuses.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include "contracts/shop_folder.h"
#include "harness/shop_test.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

struct Outcome {
    int exit_code;
    QString output;
};

Outcome run_setup(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationDirPath() + "/perivane-setup", arguments);
    process.waitForFinished();
    return {process.exitCode(), process.readAll()};
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

using SetupTest = ShopTest;

TEST_F(SetupTest, MakesAShopWhoseOwnerCanWorkAtOnce) {
    const Outcome outcome = run_setup({"new/shop", "--name", "O'Hair 发屋", "--city", "苏州"});
    ASSERT_EQ(outcome.exit_code, 0);
    QDir::setCurrent("new/shop");
    const QString password = shop_folder::initial_password.read().value_or("");
    EXPECT_TRUE(outcome.output.contains(shop_folder::settings_file));
    EXPECT_FALSE(outcome.output.contains(password));
    EXPECT_FALSE(QFile::permissions(shop_folder::settings_file).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    EXPECT_FALSE(contents(shop_folder::database_file).contains("O'Hair"));

    expect_box("提示", "没有添加员工信息，请首先添加");
    log_in("sys", password);
    EXPECT_EQ(window("w_main").title(), "Perivane ---- O'Hair 发屋 · 苏州");
    EXPECT_EQ(sqlca().select_row("SELECT count(*) FROM user_menu WHERE userid = 'sys' AND useable = 'yes'")[0], 21);
    EXPECT_EQ(globals().g_i_srjg, 7);
}

TEST_F(SetupTest, NeverTouchesADatabaseAndLeavesNothingHalfMade) {
    const QByteArray before = contents(shop_folder::database_file);
    EXPECT_NE(run_setup({"."}).exit_code, 0);
    EXPECT_EQ(contents(shop_folder::database_file), before);

    EXPECT_NE(run_setup({"new/shop", "--name", QString(51, 'x')}).exit_code, 0);
    EXPECT_FALSE(QDir("new").exists());
}

TEST_F(SetupTest, UsesTheSettingsThatAreThere) {
    QDir().mkdir("second");
    QFile::copy(shop_folder::settings_file, "second/perivane.ini");
    ASSERT_EQ(run_setup({"second"}).exit_code, 0);
    EXPECT_EQ(contents("second/perivane.ini"), contents(shop_folder::settings_file));
    EXPECT_TRUE(Transaction().connect("second/db/calvessa.db", shop_folder::database_password.read().value_or("")));
}

TEST_F(SetupTest, TheSchemaRefusesWhatMustNotBeStored) {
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
        sql("INSERT INTO " + table +
            " (kh, je, cs) VALUES ('1', 100, 2.5), ('2', 99, 3.5), ('3', 0, 1), ('4', 1, 0),"
            " ('5', 100.01, -0.5); UPDATE " +
            table + " SET je = je - 12.5");
        EXPECT_THAT(rows("SELECT je, cs FROM " + table +
                         " WHERE typeof(je) = 'integer' AND typeof(cs) = 'integer' ORDER BY kh"),
                    ElementsAre("88|2", "86|4", "-12|1", "-12|0", "88|0"));
    }

    sql("INSERT INTO sfptsf (je) VALUES (1); DELETE FROM sfptsf; INSERT INTO sfptsf (je) VALUES (2)");
    EXPECT_THAT(rows("SELECT bh FROM sfptsf"), ElementsAre("2"));
}

}  // namespace
}  // namespace perivane::test
