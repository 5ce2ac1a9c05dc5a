// Keeping the operators' accounts.

#include "rights/accounts_sheet.h"

#include "contracts/user_events.h"
#include "rights/rights_test.h"
#include "runtime/core/password.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Works the sheet of accounts through its grid, toolbar and window functions, and compares the
// grid with what the tables hold. Edits and deletions stay in the grid until a save, which stores
// them together or not at all, so many tests look at the tables both before and after one. Boxes
// are announced ahead of the action that raises them. Tests that need other accounts change the
// tables before open(), which logs in and reads the list.
class Accounts : public RightsTest {
protected:
    Grid& open() {
        log_in();
        return control<Grid>(open_sheet("m_zhgl"), "dw_1");
    }

    static bool is_locked(const Grid& grid) { return grid.definition().read_only; }
    // In the order of storage, so an account that changes its number keeps its place in the
    // result.
    QStringList numbers() { return rows("SELECT zybh FROM XT_ZYMD WHERE zybh <> 'sys' ORDER BY rowid"); }
    QString stored_password(const QString& account) {
        // Without such an account value(0) gives an empty text instead of failing.
        return rows("SELECT pass FROM XT_ZYMD WHERE zybh = '" + account + "'").value(0);
    }

    void delete_account(Grid& grid, int row) {
        click_cell(grid, row, "zyxm");
        click_toolbar("删除");
    }
    /// Told after a save that has stored these accounts without a password.
    void expect_unusable(const std::string& numbers) {
        expect_box("提示", "这些账户没有口令，不能登录：" + numbers + "\r\n要使用账户，请为它输入初始口令后再存储。");
    }
    void expect_delete_question() { expect_box("提示", "您确实要清除指定信息吗", QMessageBox::Yes); }
    void close_answering(QMessageBox::StandardButton answer, bool save_fails = false) {
        expect_box("提示信息", "当前窗口中数据已经改变，是否存储?", answer);
        // A save is tried only after the question has been answered, so its failure is announced
        // second.
        if (save_fails) expect_failed_save();
        click_toolbar("关闭窗口");
    }
};

TEST_F(Accounts, AnAccountIsTypedWithEnterAndStored) {
    Grid& grid = open();
    EXPECT_THAT(shown_rows(grid), ElementsAre("1|01|周婷||女|*****|店主", "2|02|吴刚||男|*****|店长"));
    EXPECT_THAT(toolbar_texts(), testing::IsSupersetOf({"添加", "删除", "存储", "刷新", "更改"}));

    click_toolbar("添加");
    // The number keeps four characters, 0345. The empty entry passes over the sex, which stays at
    // 男 for a new account.
    type_text("03456\n郑小燕\n19980704\n\nsecret\n");
    EXPECT_EQ(grid.current_column(), "czqx");
    type_text("04");  // lands in the cell that cannot be seen
    click_toolbar("存储");

    EXPECT_EQ(shown_row(grid, 3), "3|0345|郑小燕|1998年07月04日|男|*****|店主");
    // The level is still 9, so the 04 typed into the hidden cell has changed nothing.
    EXPECT_THAT(rows("SELECT zyxm, gzzbh, csrq, zyxb, czqx FROM XT_ZYMD WHERE zybh = '0345'"),
                ElementsAre("郑小燕|null|1998-07-04 00:00:00|1|9"));
}

TEST_F(Accounts, TheGridIsLockedWhileItHoldsWhatIsStored) {
    Grid& grid = open();
    EXPECT_FALSE(is_locked(grid));

    click_toolbar("添加");
    // The new line has not been touched, so there is nothing to write and no box about a missing
    // password.
    click_toolbar("存储");
    EXPECT_TRUE(is_locked(grid));
    EXPECT_EQ(grid.row_count(), 3) << "an untouched line stays, unwritten";
    click_cell(grid, 1, "zyxm");
    type_text("x\n");
    EXPECT_FALSE(grid.has_changes());

    click_toolbar("更改");
    click_cell(grid, 1, "zyxm");
    type_text("x\n");
    EXPECT_TRUE(grid.has_changes());
    click_toolbar("刷新");
    EXPECT_TRUE(is_locked(grid));
    EXPECT_EQ(grid.item(1, "zyxm"), "周婷");
    EXPECT_THAT(numbers(), ElementsAre("01", "02"));

    // Returning to the sheet by the menu unlocks the same grid again, without 更改.
    open_sheet("m_fwxm");
    open_sheet("m_zhgl");
    EXPECT_FALSE(is_locked(grid));
}

TEST_F(Accounts, APasswordIsStoredAsAHashAndNeverShown) {
    Grid& grid = open();
    auto& editor = *grid.findChild<QLineEdit*>();
    click_cell(grid, 1, "pass");
    type_text("Secret123456");
    EXPECT_FALSE(editor.displayText().contains("Secret"));
    click_toolbar("存储");
    const QString hash = stored_password("01");
    EXPECT_TRUE(is_password_hash(hash));
    // The cell takes ten characters, so the last two of the twelve typed are not part of the
    // password.
    EXPECT_TRUE(password_matches(hash, "Secret1234"));

    click_toolbar("刷新");
    click_toolbar("更改");
    click_cell(grid, 1, "zyxm");
    type_text("周小婷\n\n\n");
    ASSERT_EQ(grid.current_column(), "pass");
    EXPECT_EQ(editor.text(), "");
    // Enter in the empty password cell must not count as a new, empty password. The hash below has
    // to be the very same as before.
    type_text("\n");
    click_toolbar("存储");
    EXPECT_EQ(shown_row(grid, 1), "1|01|周小婷||女|*****|店主");
    EXPECT_FALSE(grid.has_changes());
    EXPECT_EQ(stored_password("01"), hash);
}

TEST_F(Accounts, APasswordTypedBeforeAFailedSaveIsStoredByTheNextOne) {
    Grid& grid = open();
    click_cell(grid, 1, "pass");
    type_text("Secret1234\n");
    // Gives two accounts the same number, so that the save fails after the password has been
    // typed.
    grid.set_item(2, "zybh", "01");
    expect_failed_save();
    click_toolbar("存储");
    verify();

    grid.set_item(2, "zybh", "02");
    click_toolbar("存储");
    const QString hash = stored_password("01");
    EXPECT_TRUE(is_password_hash(hash));
    // The password must be hashed once only. Had the failed save left a hash in the cell, the next
    // one would have hashed that, and the typed text would no longer match.
    EXPECT_TRUE(password_matches(hash, "Secret1234"));
}

TEST_F(Accounts, ABadNumberFailsTheWholeSaveAndKeepsTheRows) {
    // In small letters, so that AB below collides with it only if case is ignored, as Sys does
    // with sys.
    sql("UPDATE XT_ZYMD SET zybh = 'ab' WHERE zybh = '02'");
    Grid& grid = open();
    grid.set_item(1, "zyxm", "周小婷");
    click_toolbar("添加");
    type_text("\n郑小燕\n");

    // In turn: missing, empty, longer than four characters, taken by the first row, and then three
    // that are taken but for their case or by the account not in the list.
    for (const Value& number : Values{{}, "", "12345", "01", "AB", "sys", "Sys"}) {
        SCOPED_TRACE(number.text().toStdString());
        grid.set_item(3, "zybh", number);
        expect_failed_save();
        click_toolbar("存储");
        verify();
        // The renamed account and the new one are both still waiting to be stored.
        EXPECT_EQ(grid.modified_count(), 2);
        EXPECT_FALSE(is_locked(grid));
        EXPECT_THAT(rows("SELECT zyxm FROM XT_ZYMD ORDER BY rowid"), ElementsAre("周婷", "吴刚", "系统管理员"));
    }

    grid.set_item(3, "zybh", "a b");
    // Names only accounts that this save has written. The account ab has no part in it and is left
    // out.
    expect_unusable("01、a b");
    click_toolbar("存储");
    EXPECT_THAT(numbers(), ElementsAre("01", "ab", "a b"));
    EXPECT_THAT(rows("SELECT zyxm FROM XT_ZYMD WHERE zybh = '01'"), ElementsAre("周小婷"));
}

TEST_F(Accounts, ARefusedValueHoldsTheCursorButNotTheSheet) {
    Grid& grid = open();
    expect_box("提示信", "人员编号不得以空格开头！");
    // The number starts with a blank and is refused: the cell keeps 01 and the cursor until Escape
    // gives the typing up.
    type_text(" 7\n");
    EXPECT_EQ(grid.current_column(), "zybh");
    EXPECT_EQ(grid.item(1, "zybh"), "01");
    press(Qt::Key_Escape);

    // There is no month 13, so the date holds the cursor. A save fails while it stands there, yet
    // the sheet can still be closed.
    type_text("\n\n19981345\n");
    EXPECT_EQ(grid.current_column(), "csrq");
    expect_failed_save();
    click_toolbar("存储");
    EXPECT_FALSE(is_locked(grid));

    close_answering(QMessageBox::No);
    EXPECT_EQ(find_window("w_xt_czrygl"), nullptr);
}

TEST_F(Accounts, TheLastAccountOfLevelThreeStays) {
    sql("INSERT INTO XT_ZYMD (ZYBH, CZQX) VALUES ('03', 3), ('04', 3), ('05', NULL)");
    Grid& grid = open();
    // Row 5 is 05, whose level is null, and row 3 is then 03. Twice row 1 removes 01 and 02, so 04
    // is left as the only account of level 3.
    for (const int row : {5, 3, 1, 1}) {
        expect_delete_question();
        delete_account(grid, row);
    }
    expect_delete_question();
    expect_box("提示信息", "系统建议至少应保留一位系统管理员");
    delete_account(grid, 1);

    // The table still has its five accounts, as deletions wait for the save too.
    EXPECT_EQ(numbers().size(), 5);
    click_toolbar("存储");
    EXPECT_THAT(numbers(), ElementsAre("04"));
}

TEST_F(Accounts, DeletingFromAnEmptyListSaysNothing) {
    sql("DELETE FROM XT_ZYMD");
    EXPECT_THAT(shown_rows(open()), IsEmpty());
    expect_delete_question();
    click_toolbar("删除");
    click_toolbar("存储");
    // The DELETE above took sys as well, so it has to have been put back by now.
    EXPECT_THAT(rows("SELECT zybh FROM XT_ZYMD"), ElementsAre("sys"));
}

TEST_F(Accounts, ClosingAsksAboutChangesAndStaysOpenWhenTheyCannotBeStored) {
    open();
    // Typed over the number of the first account and not confirmed with Enter, yet closing has to
    // treat it as a change.
    type_text("07");
    close_answering(QMessageBox::Cancel);
    break_commits();
    close_answering(QMessageBox::Yes, true);
    ASSERT_NE(find_window("w_xt_czrygl"), nullptr);
    EXPECT_THAT(numbers(), ElementsAre("01", "02"));

    heal();
    expect_box("提示信息", "当前窗口中数据已经改变，是否存储?", QMessageBox::Yes);
    expect_unusable("07");
    click_toolbar("关闭窗口");
    EXPECT_EQ(find_window("w_xt_czrygl"), nullptr);
    // 07 stands where 01 stood: the account was changed in place and not stored as a new one.
    EXPECT_THAT(numbers(), ElementsAre("07", "02"));
    EXPECT_THAT(toolbar_texts(), testing::Not(testing::Contains("更改")));
}

TEST_F(Accounts, RightsFollowTheAccountAndNeverPassToWhoeverGetsANumberLater) {
    // The rights of 04 belong to nobody at first. They are there to show that a new account with
    // this number does not inherit them.
    sql("INSERT INTO XT_ZYMD (ZYBH, ZYXM) VALUES ('03', '王芳');"
        "INSERT INTO user_menu (userid, item_class, useable) VALUES "
        "('01', 'm_cx', 'yes'), ('02', 'm_xtgl', 'yes'), ('03', 'm_belkor', 'yes'), ('04', 'm_zhgl', 'yes');"
        "INSERT INTO menu_user VALUES ('02', 'a'), ('03', 'b')");
    const auto rights = [this] {
        return rows("SELECT userid || ':' || item_class FROM user_menu WHERE userid <> 'sys' ORDER BY 1") +
               rows("SELECT userid || ':' || menuitem FROM menu_user ORDER BY 1");
    };
    Grid& grid = open();

    // 01 becomes 05 and 02 takes its number, 03 leaves, and a new account takes the number 04 that nobody had.
    grid.set_item(1, "zybh", "05");
    grid.set_item(2, "zybh", "01");
    expect_delete_question();
    delete_account(grid, 3);
    click_toolbar("添加");
    type_text("04\n陈静\n");

    break_commits();
    expect_failed_save();
    click_toolbar("存储");
    verify();
    heal();
    // The failed commit must leave the rights as they were, along with the accounts.
    EXPECT_THAT(rights(), ElementsAre("01:m_cx", "02:m_xtgl", "03:m_belkor", "04:m_zhgl", "02:a", "03:b"));

    expect_unusable("05、01、04");
    click_toolbar("存储");
    EXPECT_THAT(rows("SELECT zybh || zyxm FROM XT_ZYMD WHERE zybh <> 'sys' ORDER BY 1"),
                ElementsAre("01吴刚", "04陈静", "05周婷"));
    // The rights of 01 went with it to 05, and those of 02 to 01. Moving them one number at a time
    // in the wrong order would mix the two, as 01 is both given up and taken. What 03 had and what
    // lay under 04 is gone.
    EXPECT_THAT(rights(), ElementsAre("01:m_xtgl", "05:m_cx", "01:a"));
}

TEST_F(Accounts, TheStepsLeadBetweenTheTwoSheetsForThoseWithTheRight) {
    Grid& grid = open();
    expect_box("提示", "没有上一步工作");
    grid.trigger(events::user_qian);
    grid.trigger(events::user_hou);
    // Going on to the next step closes this sheet, so grid must not be used from here on. The
    // grids below are looked up afresh.
    EXPECT_EQ(find_window("w_xt_czrygl"), nullptr);
    control<Grid>(window("w_szqx"), "dw_1").trigger(events::user_qian);
    EXPECT_EQ(find_window("w_szqx"), nullptr);

    sql("DELETE FROM user_menu");
    expect_box("提示", "对不起，您没有相应的操作权限\r\n下一步工作是<权限管理>");
    control<Grid>(window("w_xt_czrygl"), "dw_1").trigger(events::user_hou);
    EXPECT_EQ(find_window("w_szqx"), nullptr);
    expect_box("提示", "对不起，您没有相应的操作权限\r\n上一步工作是<账户管理>");
    control<Grid>(open_sheet("m_quolvet"), "dw_1").trigger(events::user_qian);
    // Without the right to the other sheet, the present one stays open.
    EXPECT_NE(find_window("w_szqx"), nullptr);
}

TEST_F(Accounts, TheWindowFunctionsInsertDeleteSaveAndRetrieve) {
    Grid& grid = open();
    auto& sheet = *find_window<rights::w_xt_czrygl>("w_xt_czrygl");
    expect_box("", "是否删除当前记录？", QMessageBox::No);
    sheet.w_yk_delete();
    expect_box("", "是否删除当前记录？", QMessageBox::Yes);
    sheet.w_yk_delete();

    sheet.wf_yk_insert();
    type_text("02");
    expect_box("", "数据存储失败，请查看是否出现申请编号重复或其他数据错误！");
    // The number is already taken by the account left in the grid. The failed save stores nothing,
    // not even the deletion of 01.
    EXPECT_EQ(sheet.wf_yk_save(), -1);
    EXPECT_THAT(numbers(), ElementsAre("01", "02"));
    grid.set_item(2, "zybh", "03");
    EXPECT_EQ(sheet.wf_yk_save(), 0);
    EXPECT_THAT(numbers(), ElementsAre("02", "03"));

    sql("DELETE FROM XT_ZYMD WHERE zybh = '02'");
    // Reads the table again, so the account deleted behind the grid's back disappears from it.
    sheet.wf_yk_retrieve();
    EXPECT_EQ(grid.row_count(), 1);
}

TEST_F(Accounts, TheListBelowTheAdministratorsCanBeStoredAndTheImportListNeedsNoTable) {
    start();
    // Even with level 1, sys is not to appear in the list below.
    sql("UPDATE XT_ZYMD SET czqx = 1 WHERE zybh = 'sys'");
    DataStore staff("dw_zymd_ly");
    staff.set_transaction(sqlca());
    staff.retrieve();
    EXPECT_THAT(shown_rows(staff), ElementsAre("02|吴刚"));
    staff.set_item(1, "zyxm", "吴小刚");
    EXPECT_TRUE(staff.save());
    EXPECT_THAT(rows("SELECT zyxm FROM XT_ZYMD WHERE zybh = '02'"), ElementsAre("吴小刚"));

    // No transaction is set here: lines can be added and shown without a database.
    DataStore names("dw_import");
    names.set_item(names.insert_row(), "mc", "烫发");
    EXPECT_THAT(shown_rows(names), ElementsAre("烫发"));
    EXPECT_EQ(names.describe("mc_t.text"), "Mc");
}

}  // namespace
}  // namespace perivane::test
