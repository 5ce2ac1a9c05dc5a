// The verbs and the heading sort of u_datawindow, on the staff sheet.

#include "contracts/user_events.h"
#include "harness/shop_test.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

class SheetGridTest : public ShopTest {
protected:
    Grid& open_staff() {
        log_in();
        return control<Grid>(open_sheet("m_dravenn_gzyy"), "dw_2");
    }

    // Sorted by rowid, so a newly inserted person comes last.
    QStringList staff() { return rows("SELECT rrxm FROM dravenngzyy ORDER BY rowid"); }
};

TEST_F(SheetGridTest, AFailedCommitIsAFailedSaveAndTheNextStoresEverything) {
    Grid& grid = open_staff();
    grid.trigger(events::user_cunchu);  // nothing to save, so no box
    // Deletes the first line, 张师傅, and adds a new one, so that the save holds two kinds of change.
    grid.trigger(events::user_shanchu);
    grid.trigger(events::user_tianjia);
    type_text("阿明\n美发师");

    // The statements succeed and the commit fails, so the table must still show both former names.
    break_commits();
    expect_box("警告", "存储失败! ,请检查输入的关键数据是否正确");
    grid.trigger(events::user_cunchu);
    heal();
    EXPECT_THAT(staff(), ElementsAre("张师傅", "小李"));

    expect_box("提示", "成功保存");
    grid.trigger(events::user_cunchu);
    // The save before has cleared the pending changes, so this one finds nothing to store and
    // opens no second box.
    grid.trigger(events::user_cunchu);
    EXPECT_THAT(staff(), ElementsAre("小李", "阿明"));
}

TEST_F(SheetGridTest, ARefusedValueStopsTheSaveAndTheClosingButNotAbandon) {
    Grid& grid = open_staff();
    // 经理 is not among the posts offered. The text stays in the field after the refusal, so closing
    // meets the same box again.
    type_text("改名\n经理");
    expect_box("提示", "岗位：请从列表中选择。");
    grid.trigger(events::user_cunchu);
    expect_box("提示", "岗位：请从列表中选择。");
    EXPECT_FALSE(grid.parent_window()->close_window());
    EXPECT_THAT(staff(), ElementsAre("张师傅", "小李"));

    // Drops the refused text as well, so the sheet then closes without a box.
    grid.trigger(events::user_fangqi);
    EXPECT_TRUE(grid.parent_window()->close_window());
}

TEST_F(SheetGridTest, HeadingsSortInTurnAndCarryTheArrow) {
    sql("INSERT INTO dravenngzyy VALUES ('阿明', '美发师')");
    Grid& grid = open_staff();
    const auto click_heading = [&](const QString& heading) {
        click_cell(grid, 0, heading);
        // Joins the arrow's position, its picture and the first character of each name: 410,
        // up.bmp and 阿小张 make the first expected state.
        QString state = grid.describe("p_sort.x") + grid.describe("p_sort.filename").section('\\', -1);
        for (int row = 1; row <= grid.row_count(); ++row) state += grid.item(row, "rrxm").text().left(1);
        return state;
    };
    grid.select_row(1, true);
    EXPECT_EQ(click_heading("rrxm_t"), "410up.bmp阿小张");
    // 张师傅 was selected in row 1 and is now in row 3; sorting has taken the selection away.
    EXPECT_FALSE(grid.is_selected(3));
    EXPECT_EQ(click_heading("rrxm_t"), "410down.bmp张小阿");
    grid.trigger(events::user_fangqi);
    EXPECT_EQ(grid.item(3, "rrxm"), "阿明");
    // Another heading starts upwards again and moves the arrow from 410 to 810.
    EXPECT_EQ(click_heading("gzzl_t"), "810up.bmp张阿小");
}

}  // namespace
}  // namespace perivane::test
