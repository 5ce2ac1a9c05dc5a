// The parameter, staff and service-item sheets, and what others read from their tables.

#include "contracts/functions.h"
#include "harness/shop_test.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

// The constructor logs in, so each test starts in the running frame. Boxes open while a click is
// still being handled; their expectations are therefore set before the click that causes them.
class TableSheetsTest : public ShopTest {
protected:
    TableSheetsTest() { log_in(); }

    static Grid& open_grid(const QString& item_name) { return control<Grid>(open_sheet(item_name), "dw_2"); }

    // The keys go to the new row, where a line break moves on to the next column: "张师傅\n美发助理"
    // fills the name and then the kind.
    static void add(const QString& keys) {
        click_toolbar("添加");
        type_text(keys);
    }

    // Retrieves into a data store of its own, so an unsaved change in an open grid does not show
    // here.
    static QStringList pick_list(const QString& data_object) {
        DataStore list(data_object);
        list.set_transaction(sqlca());
        list.retrieve();
        return shown_rows(list);
    }

    void save() {
        expect_box("提示", "成功保存");
        click_toolbar("存储");
    }

    void delete_current_row() {
        expect_box("提示", "您确实要清除指定信息吗", QMessageBox::Yes);
        click_toolbar("删除");
    }

    void expect_failure_box() { expect_box("警告", "存储失败! ,请检查输入的关键数据是否正确"); }
    void expect_question(QMessageBox::StandardButton answer) {
        expect_box("提示信息", "当前窗口中数据已经改变，是否存储?", answer);
    }
};

// The same name may be stored once for each kind: 张师傅 gets a second row as 美发助理, and the list of
// all staff then shows him twice.
TEST_F(TableSheetsTest, StaffAndServicesReachTheirPickLists) {
    Grid& staff = open_grid("m_dravenn_gzyy");
    add("张师傅\n美发助理");
    add("O'Neil\n");
    // The line break has led to the kind of O'Neil's row, and Down chooses one there: he appears
    // among the 美发师 below.
    press(Qt::Key_Down);
    // The leading line break passes the name of 小李 by, so only the kind changes.
    click_cell(staff, 2, "rrxm");
    type_text("\n美发师");
    // A new row without any input does not hinder the save and is not stored: no list below has a
    // blank entry.
    add("");
    save();
    EXPECT_THAT(pick_list("d_pop_mfs"), ElementsAre("张师傅", "小李", "O'Neil"));
    EXPECT_THAT(pick_list("d_pop_mfzl"), ElementsAre("张师傅"));
    EXPECT_THAT(pick_list("d_pop_gzyy"), ElementsAre("张师傅", "小李", "张师傅", "O'Neil"));

    open_grid("m_fwxm");
    delete_current_row();
    add("烫发");
    // The deletion and the new row exist only in the grid so far; the pick list changes with the
    // save.
    EXPECT_THAT(pick_list("d_pop_fwxm"), ElementsAre("剪发"));
    save();
    EXPECT_THAT(pick_list("d_pop_fwxm"), ElementsAre("烫发"));
}

TEST_F(TableSheetsTest, WhatTheDatabaseRefusesGetsTheFailureBoxAndStaysInTheGrid) {
    const QString too_long(51, u'长');
    // In order: a pair of name and kind that is stored already, a missing name, a missing kind,
    // and a service item that is stored already.
    const std::pair<QString, QString> cases[] = {
        {"m_dravenn_gzyy", "张师傅\n美发师"},
        {"m_dravenn_gzyy", "\n美发师"},
        {"m_dravenn_gzyy", "阿明"},
        {"m_fwxm", "剪发"},
    };
    for (const auto& [item, keys] : cases) {
        SCOPED_TRACE(keys.toStdString());
        Grid& grid = open_grid(item);
        const QStringList stored = shown_rows(grid);
        add(keys);
        expect_failure_box();
        click_toolbar("存储");
        verify();
        EXPECT_TRUE(shown_row(grid, grid.row_count()).startsWith(QString(keys).replace('\n', '|')));
        // Reading again drops the refused row, so the next case finds the sheet without pending
        // changes.
        click_toolbar("刷新");
        EXPECT_EQ(shown_rows(grid), stored);
    }

    // Emptying the name of a stored item is refused like a new row without one.
    click_cell(open_grid("m_fwxm"), 1, "fwxm");
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    expect_failure_box();
    click_toolbar("存储");
    verify();

    Grid& parameters = open_grid("m_xtcs");
    type_text(too_long);
    expect_failure_box();
    click_toolbar("存储");
    verify();
    // The grid keeps the refused value for correction, while the table still has the old one.
    EXPECT_EQ(parameters.item(1, "csz"), too_long);
    EXPECT_THAT(rows("SELECT csz FROM xtcs"), ElementsAre("7"));
}

// Every charge stores the service item and both staff names in at most 10 characters: a longer name would be offered in
// every charge, and every charge would fail.
TEST_F(TableSheetsTest, NamesLongerThanAChargeKeepsAreRefusedAtTheSave) {
    // These names of 11 and 13 characters are put in past the sheet, whose own check would refuse
    // them.
    sql("INSERT INTO dravenngzyy VALUES ('司马相如相如相如相如相', '美发师');"
        "INSERT INTO fwxm VALUES ('头皮深层清洁护理套餐加按摩')");
    const struct {
        const char* item;
        const char* window;
        const char* table;
        const char* column;
        const char* keys;  // a name of 11 characters
        const char* refusal;
    } cases[] = {
        {"m_dravenn_gzyy", "w_dravenn_gzyy", "dravenngzyy", "rrxm", "欧阳小明欧阳小明欧阳小\n美发助理",
         "员工姓名：最多10个字。"},
        {"m_fwxm", "w_dravenn_fwxx", "fwxm", "fwxm", "ABCDEFGHIJK", "服务项目：最多10个字。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const QString everything = QString("SELECT * FROM %1 ORDER BY 1").arg(c.table);
        Grid& grid = open_grid(c.item);
        const QStringList stored = rows(everything);
        add(c.keys);
        const int added = grid.row_count();
        // A save can start from the toolbar or from a Yes to the closing question. Both must meet
        // the check, and the second must also leave the window open.
        for (const bool closing : {false, true}) {
            if (closing) expect_question(QMessageBox::Yes);
            expect_box("提示", c.refusal);
            if (closing) {
                EXPECT_FALSE(window(c.window).close_window());
            } else {
                click_toolbar("存储");
            }
            EXPECT_EQ(grid.current_row(), added);
            EXPECT_EQ(grid.current_column(), c.column);
            EXPECT_EQ(rows(everything), stored);
        }
        // The refusal has put the cursor into the name, so End and Backspace shorten it from 11 to
        // 10 characters, which is just allowed.
        press(Qt::Key_End);
        press(Qt::Key_Backspace);
        save();
        EXPECT_EQ(rows(everything).size(), stored.size() + 1);
    }

    // A name stored before stays as it is, also when its row changes otherwise.
    Grid& staff = open_grid("m_dravenn_gzyy");
    click_cell(staff, 3, "gzzl");
    type_text("美发助理");
    save();
    EXPECT_THAT(rows("SELECT * FROM dravenngzyy ORDER BY 1"),
                ElementsAre("司马相如相如相如相如相|美发助理", "小李|美发助理", "张师傅|美发师",
                            "欧阳小明欧阳小明欧阳|美发助理"));
    EXPECT_THAT(rows("SELECT * FROM fwxm ORDER BY 1"), ElementsAre("ABCDEFGHIJ", "剪发", "头皮深层清洁护理套餐加按摩"));
}

TEST_F(TableSheetsTest, TheClosingQuestionSavesDropsOrStays) {
    open_grid("m_fwxm");
    // An untouched new row does not count as a change, so closing asks nothing.
    add("");
    click_toolbar("关闭窗口");

    open_grid("m_fwxm");
    delete_current_row();
    expect_question(QMessageBox::No);
    click_toolbar("关闭窗口");

    open_grid("m_fwxm");
    add("烫发");
    expect_question(QMessageBox::Cancel);
    click_toolbar("关闭窗口");
    // After Cancel the new row is still pending. The commit now fails, so a Yes brings the failure
    // box and the sheet stays open with the row, which the last Yes then saves.
    break_commits();
    expect_question(QMessageBox::Yes);
    expect_failure_box();
    click_toolbar("关闭窗口");
    heal();
    EXPECT_THAT(rows("SELECT * FROM fwxm"), ElementsAre("剪发"));

    expect_question(QMessageBox::Yes);
    click_toolbar("关闭窗口");
    EXPECT_EQ(find_window("w_dravenn_fwxx"), nullptr);
    EXPECT_THAT(rows("SELECT * FROM fwxm"), ElementsAre("剪发", "烫发"));
}

TEST_F(TableSheetsTest, OnlyAParametersValueChangesAndItCountsFromTheNextStart) {
    const QString description = rows("SELECT cssm FROM xtcs").first();
    Grid& grid = open_grid("m_xtcs");
    EXPECT_THAT(shown_rows(grid), ElementsAre("7|" + description));
    // The description cannot take the cursor, so the typed text can only reach the value.
    EXPECT_FALSE(grid.set_column("cssm"));
    type_text("15");
    save();
    EXPECT_THAT(rows("SELECT * FROM xtcs"), ElementsAre("1|15|" + description));
    // The save changes the table but not the running program, which keeps 7 until it is started
    // again.
    EXPECT_EQ(globals().g_i_srjg, 7);

    stop();
    log_in();
    EXPECT_EQ(globals().g_i_srjg, 15);
}

// Blanks around the number and full-width digits are accepted, text that is not a whole number
// gives 0, and a number too large is held at 32767. NULL gives no value at all, unlike a missing
// row, which gives 0.
TEST_F(TableSheetsTest, TheLookAheadIsAWholeNumberWhateverIsStored) {
    const std::pair<QString, std::optional<int>> cases[] = {
        {"' 10 '", 10}, {"'１２'", 12}, {"'-3'", -3}, {"''", 0},
        {"'7天'", 0},   {"'2.5'", 0},   {"NULL", {}}, {"'9999999999'", 32'767},
    };
    for (const auto& [stored, days] : cases) {
        // Each case is an SQL literal with its own quotes, so that NULL can stand among the texts.
        sql("UPDATE xtcs SET csz = " + stored);
        f_getcs();
        EXPECT_EQ(globals().g_i_srjg, days) << stored.toStdString();
    }
    sql("DELETE FROM xtcs");
    f_getcs();
    EXPECT_EQ(globals().g_i_srjg, 0);
}

}  // namespace
}  // namespace perivane::test
