// Granting menu items by moving their names between two lists.

#include "rights/rights_test.h"
#include "runtime/windows/list_box.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fixture that signs in and opens the sheet with account 01 chosen first. The rows must be written
// before open_sheet, because the sheet reads its lists as it opens.
class RightsLists : public RightsTest {
protected:
    RightsLists() {
        // Items d and e share one name, so a single list entry stands for two items. The row '01',
        // 'gone' matches no menu item and therefore shows up in neither list.
        sql("DELETE FROM menulist;"
            "INSERT INTO menulist VALUES ('发卡', 'a'), ('充值', 'b'), ('收费', 'c'), ('查询', 'd'), ('查询', 'e');"
            "INSERT INTO menu_user VALUES ('01', 'b'), ('01', 'gone'), ('02', 'c')");
        log_in();
        sheet = main_frame()->open_sheet("w_qxsz");
    }

    QStringList names(const QString& list_name) {
        const auto& list = control<ListBox>(*sheet, list_name);
        QStringList texts;
        // text() counts from 1 but item() counts from 0, hence the item - 1 in click_name.
        for (int item = 1; item <= list.total_items(); ++item) texts << list.text(item);
        return texts;
    }
    void click_name(const QString& list_name, int item) {
        auto& list = control<ListBox>(*sheet, list_name);
        click(*list.viewport(), list.visualItemRect(list.item(item - 1)).center());
    }
    void push(const QString& button) { click(control<QWidget>(*sheet, button)); }
    QStringList grants() { return rows("SELECT userid || menuitem FROM menu_user ORDER BY 1"); }

    Window* sheet;
};

TEST_F(RightsLists, NamesMoveBetweenTheListsAndAreStoredForTheChosenAccount) {
    // No name has been clicked yet, so both moves must leave the lists as they were read.
    push("cb_1");
    push("cb_2");
    EXPECT_THAT(names("lb_1"), ElementsAre("发卡", "收费", "查询", "查询"));
    EXPECT_THAT(names("lb_2"), ElementsAre("充值"));

    click_name("lb_1", 1);
    // In lb_1 this click replaces the first one, and Shift+Down extends it to the first 查询, so 收费
    // and one 查询 move. In lb_2 clicks add up: 充值 and 收费 both go back.
    click_name("lb_1", 2);
    press(Qt::Key_Down, Qt::ShiftModifier);
    push("cb_1");
    EXPECT_THAT(names("lb_2"), ElementsAre("充值", "收费", "查询"));
    click_name("lb_2", 1);
    click_name("lb_2", 2);
    push("cb_2");
    EXPECT_THAT(names("lb_1"), ElementsAre("发卡", "查询", "充值", "收费"));

    click_toolbar("存储");
    EXPECT_THAT(grants(), ElementsAre("01d", "01e", "02c")) << "a name grants every item that carries it";

    push("cb_3");
    EXPECT_THAT(names("lb_1"), IsEmpty());
    // Choosing account 02 reads its grants again, so the names just pushed across by cb_3 for 01
    // are dropped.
    click_cell(control<Grid>(*sheet, "dw_1"), 2, "zybh");
    EXPECT_THAT(names("lb_2"), ElementsAre("收费"));
    push("cb_4");
    click_toolbar("存储");
    EXPECT_THAT(grants(), ElementsAre("01d", "01e"));
}

TEST_F(RightsLists, AFailedStoreWarnsAndChangesNoGrant) {
    // Filling lb_2 gives the store rows to delete and rows to insert, so each of the three faults
    // is reached.
    push("cb_3");
    for (const QString action : {"DELETE", "INSERT", "COMMIT"}) {
        SCOPED_TRACE(action.toStdString());
        action == "COMMIT" ? break_commits() : break_writes(action, "menu_user");
        expect_failed_save();
        click_toolbar("存储");
        verify();
        // The old rows must return even when the DELETE itself succeeded and a later step failed.
        EXPECT_THAT(grants(), ElementsAre("01b", "01gone", "02c"));
        heal();
    }
}

TEST_F(RightsLists, GrantsThatCouldNotBeReadAreNotStoredAsNone) {
    // An exclusive SQLite transaction locks out the sheet's read of account 02 until rollback()
    // ends it.
    rows("BEGIN EXCLUSIVE");  // another program
    expect_box("数据库错误", testing::HasSubstr("数据库"));
    click_cell(control<Grid>(*sheet, "dw_1"), 2, "zybh");
    database().rollback();
    // The lock is gone by now, so the refusal comes from the failed read. Storing the empty list
    // would delete 02c.
    expect_failed_save();
    click_toolbar("存储");
    EXPECT_THAT(grants(), ElementsAre("01b", "01gone", "02c"));

    click_cell(control<Grid>(*sheet, "dw_1"), 1, "zybh");
    EXPECT_THAT(names("lb_2"), ElementsAre("充值"));
}

}  // namespace
}  // namespace perivane::test
