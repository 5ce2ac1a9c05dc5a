// The login window and the password change.

#include "contracts/shop_folder.h"
#include "harness/shop_test.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

class LoginTest : public ShopTest {
protected:
    // The three accounts stand for three states of PASS: text in the clear for ab, NULL for none
    // and an empty string for open. The tests count on the difference: open may log in with an
    // empty password, none may not.
    LoginTest() {
        sql("INSERT INTO XT_ZYMD (ZYBH, ZYXM, CZQX, PASS) VALUES "
            "('ab', '周婷', 9, 'Clear 1'), ('none', '', 1, NULL), ('open', '', 1, '')");
    }

    // The box is queued before the login because it is answered while log_in still runs. Verifying
    // at once reports a missing box under the trace of its own account and not at the end of the
    // test.
    void expect_refusal(const QString& account, const QString& password) {
        SCOPED_TRACE((account + '/' + password).toStdString());
        expect_box("登录失败!", "用户登录口令错误!");
        log_in(account, password);
        verify();
    }

    void in_password_dialog(std::function<void(QWidget&)> work) {
        start();
        expect_dialog(std::move(work));
        click(control<QWidget>(window("w_zc"), "cb_3"));
    }

    static QString focused() { return Desktop::instance().in_use()->focusWidget()->objectName(); }
};

TEST_F(LoginTest, TheBuiltInAccountIsMadeOnceAndHoldsAHash) {
    // The second start must find the account that the first one made: a second sys row would add
    // an element to the list below.
    start();
    stop();
    log_in();
    EXPECT_THAT(rows("SELECT ZYXM, CZQX, substr(PASS, 1, 10) FROM XT_ZYMD WHERE ZYBH = 'sys'"),
                ElementsAre("系统管理员|null|$argon2id$"));
    EXPECT_EQ(globals().g_qxbh, "sys");
    EXPECT_EQ(find_window("w_zc"), nullptr);
    EXPECT_FALSE(application().exit_code());
}

TEST_F(LoginTest, WithoutAnInitialPasswordThereIsNoBuiltInAccount) {
    const QString database_password = shop_folder::database_password.read().value_or("");
    QFile::remove(shop_folder::settings_file);
    set_profile_string(shop_folder::settings_file, "database", "password", database_password);
    expect_refusal("sys", "");
}

TEST_F(LoginTest, EveryWrongTryGetsTheSameBoxAndChangesNothing) {
    // The tries cover a change of case, a trailing space, an unknown account, a stored NULL and a
    // quote that would end the text in a query put together from strings.
    const std::pair<const char*, const char*> tries[] = {{"sys", "tr0ub4dor"}, {"sys", "Tr0ub4dor "},
                                                         {"ab", "clear 1"},    {"nobody", ""},
                                                         {"none", ""},         {"' OR 1 --", ""}};
    for (const auto& [account, password] : tries) expect_refusal(account, password);
    EXPECT_EQ(globals().g_username + globals().g_zybh, "登陆人");
    EXPECT_EQ(focused(), "sle_2");

    log_in("open", "");
    EXPECT_EQ(globals().g_zybh, "open");
}

TEST_F(LoginTest, APasswordInTheClearIsHashedAtItsFirstLogin) {
    // The first round compares with the clear text and stores the hash, the second has to pass
    // against that hash. AB is found as ab both times.
    for (int login = 0; login < 2; ++login) {
        log_in("AB", "Clear 1");
        EXPECT_EQ(globals().g_zybh + globals().g_username + globals().g_qxbh, "ab周婷9999999999");
        EXPECT_THAT(rows("SELECT substr(PASS, 1, 10) FROM XT_ZYMD WHERE ZYBH = 'ab'"), ElementsAre("$argon2id$"));
        stop();
    }
}

TEST_F(LoginTest, ArrowsGoRoundAndComingBackEmptiesThePassword) {
    start();
    type_text("sys\nsecret");
    QStringList visited;
    // The ring is sle_1, sle_2, cb_1. From sle_2 two steps down reach cb_1 and then sle_1; one
    // step up goes round to cb_1, the next to sle_2, which drops the typed secret.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}) {
        press(key);
        visited << focused();
    }
    EXPECT_THAT(visited, ElementsAre("cb_1", "sle_1", "cb_1", "sle_2"));
    EXPECT_EQ(control<QLineEdit>(window("w_zc"), "sle_2").text(), "");

    press(Qt::Key_Down);
    expect_box("登录失败!", "用户登录口令错误!");  // once, though both the window and the button know Enter
    press(Qt::Key_Return);
}

TEST_F(LoginTest, APasswordChangesOnlyWhenEverythingIsRight) {
    in_password_dialog([this](QWidget& dialog) {
        // As at the login, an account without a password has none that could be typed, not even the empty one.
        expect_box("更改口令失败!", "用户口令错误!");
        type_text("none\n\n\n\n");
        verify();
        // One step up reaches the account, and with all of it selected the next text replaces
        // none.
        press(Qt::Key_Up);
        press(Qt::Key_A, Qt::ControlModifier);
        expect_box("更改口令失败!", "用户口令错误!");
        // Both the old password and the repetition are wrong here, and the old password is
        // complained of first.
        type_text("open\nwrong\n12345678901\n1\n");
        expect_box("更改口令失败!", "两次数入的口令不一致");
        type_text("\n\n\n");  // the empty password that was stored

        // The new password was typed with eleven digits but its field keeps ten, so the repetition
        // 1234567890 matches, as the login at the end confirms.
        control<QLineEdit>(dialog, "sle_4").selectAll();
        break_commits();
        expect_box("更改口令失败!", "数据不符合要求（与其他记录不一致）");
        type_text("1234567890\n");
        heal();
        EXPECT_THAT(rows("SELECT PASS FROM XT_ZYMD WHERE ZYBH IN ('none', 'open') ORDER BY ZYBH"),
                    ElementsAre("null", ""));
        type_text("\n");
    });
    EXPECT_THAT(rows("SELECT PASS IS NULL FROM XT_ZYMD WHERE ZYBH = 'none'"), ElementsAre("1"));
    log_in("open", "1234567890");
    EXPECT_EQ(globals().g_zybh, "open");
}

// The settings file goes onto every backup: the password that the set-up made up stays in it only until sys has one of
// its own.
TEST_F(LoginTest, TheMadeUpPasswordLeavesTheSettingsFileWhenSysChangesIt) {
    const auto change = [this](const QString& keys) {
        expect_dialog([&](QWidget& /*dialog*/) { type_text(keys); });
        click(control<QWidget>(window("w_zc"), "cb_3"));
    };
    start();
    change("open\n\nnew 1\nnew 1\n");
    EXPECT_EQ(shop_folder::initial_password.read(), sys_password);
    // SYS finds the account sys. Only the initial password may leave the file with this change;
    // the database password beside it has to stay.
    change("SYS\n" + QString(sys_password) + "\nnew 2\nnew 2\n");
    EXPECT_EQ(shop_folder::initial_password.read(), std::nullopt);
    EXPECT_NE(shop_folder::database_password.read().value_or(""), "");
    log_in("sys", "new 2");
    EXPECT_EQ(globals().g_zybh, "sys");
}

TEST_F(LoginTest, EscapeLeavesThePasswordDialogOnly) {
    in_password_dialog([](QWidget& /*dialog*/) { press(Qt::Key_Escape); });
    EXPECT_NE(find_window("w_zc"), nullptr);
}

}  // namespace
}  // namespace perivane::test
