/*
 * Checks the sheet on which stored walk-in charges are searched, corrected and deleted, by
 * comparing the list and the table sfptsf after each step. The fixture fills the shop, logs in and
 * opens the sheet before a test body runs. The list starts empty, so a test searches first, then
 * edits rows and saves; edits stay in the list until the save button writes them. Expected boxes
 * are announced before the click that opens them.
 */
#include "harness/front_desk_test.h"
#include "harness/sample_shop.h"
#include "harness/search_sheets.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class WalkInMaintenance : public ShopTest {
protected:
    // Runs as the initialiser of `sheet`, so the rows are stored before the log-in. `sheet` has to
    // stay declared above the controls, which are looked up in it.
    Window& open_with_an_older_charge() {
        sql(sample_shop);
        // The last second of the day before the sample charges, so a search for 20240304 must
        // reach to the very end of that day.
        sql("INSERT INTO sfptsf (sfrq, fwxm, je) VALUES ('2024-03-04 23:59:59', '洗发', 20)");
        log_in();
        return open_sheet("m_sfxxwh");
    }

    QStringList stored() { return rows("SELECT fwxm, je, mfsmz FROM sfptsf ORDER BY bh"); }

    /// Types `text` into the second charge's `column` and saves: the save is refused with `message`, the cursor
    /// stays in the field, and nothing is stored.
    void expect_refused(const QString& column, const QString& text, const char* message) {
        const QStringList before = stored();
        find(sheet);
        overtype(list, column, text, 2);
        expect_box("提示", message);
        click(save_button);
        verify();
        EXPECT_EQ(list.current_row(), 2);
        EXPECT_EQ(list.current_column(), column);
        EXPECT_EQ(stored(), before);
    }

    Window& sheet = open_with_an_older_charge();
    Grid& list = control<Grid>(sheet, "dw_1");
    QWidget& delete_button = control<QWidget>(sheet, "cb_4");
    QWidget& save_button = control<QWidget>(sheet, "cb_3");
};

TEST_F(WalkInMaintenance, FindsTodaysChargesOrThoseOfAPeriod) {
    EXPECT_EQ(list.row_count(), 0);
    EXPECT_THAT(find(sheet), ElementsAre("2024-03-05|剪发|60.00|12.00||张师傅||月底一次结清",
                                         "2024-03-05|染发|288.50|57.70|14.43|王丽华|小李|已立即结清"));
    EXPECT_EQ(result_line(sheet), "共找到 2 笔收费记录");
    // A start without an end means that single day, while an end without a start leaves nothing
    // out: all three stored charges are listed.
    EXPECT_THAT(find_between(sheet, "20240304", ""), ElementsAre("2024-03-04|洗发|20.00|||||"));
    EXPECT_THAT(find_between(sheet, "", "20240304"), SizeIs(3));
    // A period that ends before it begins is not turned round; it is simply empty.
    EXPECT_THAT(find_between(sheet, "20240305", "20240304"), IsEmpty());
    EXPECT_EQ(result_line(sheet), "没有找到符合条件的收费信息");
}

TEST_F(WalkInMaintenance, CorrectionsAndDeletionsAreStoredTogetherOrNotAtAll) {
    const QStringList before = stored();
    find(sheet);
    // The search leaves the first charge current, so 剪发 goes and 染发 moves up to row 1, which is
    // clicked next.
    click(delete_button);
    click_cell(list, 1, "je");
    // Three Enters lead from je to mfsmz, where the name is typed.
    type_text("280\n\n\n外请师傅");

    // The deletion itself could succeed here; it must be undone along with the failing correction.
    break_writes("UPDATE", "sfptsf");
    expect_box("警告", "存储失败! ,请检查输入的关键数据是否正确");
    click(save_button);
    EXPECT_EQ(stored(), before);

    // Both changes are still pending after the failure, so a second click stores them without any
    // retyping.
    heal();
    expect_box("提示", "成功保存");
    click(save_button);
    EXPECT_THAT(stored(), ElementsAre("染发|280|外请师傅", "洗发|20|null"));
    EXPECT_EQ(result_line(sheet), "共找到 2 笔收费记录");
}

TEST_F(WalkInMaintenance, ACorrectionLeavesNoCommissionWithoutItsPerson) {
    // The name is emptied while its commission of 14.43 remains.
    expect_refused("mfzlmz", "", "美发助理提成：请先填写美发助理。");

    // The emptied name is still pending in row 2, and is now accepted and stored as null.
    overtype(list, "mfzltc", "0", 2);  // which earns nobody anything
    expect_box("提示", "成功保存");
    click(save_button);
    EXPECT_THAT(rows("SELECT mfzltc, mfzlmz FROM sfptsf WHERE bh = 2"), ElementsAre("0|null"));
}

TEST_F(WalkInMaintenance, ANameTooLongIsRefusedWithItsField) {
    // Eleven characters, one more than the field takes.
    expect_refused("mfsmz", "一二三四五六七八九十一", "美发师：最多10个字。");
}

TEST_F(WalkInMaintenance, SearchingAgainOrClosingDropsWhatIsUnsaved) {
    const QStringList before = stored();
    const QStringList listed = find(sheet);
    click_cell(list, 1, "je");
    // Not a number, so the search has to drop the text without checking it first.
    type_text("no amount");
    EXPECT_EQ(find(sheet), listed);
    // After the new search there is nothing to save, so no box is expected here, nor for the
    // unsaved deletion on closing.
    click(save_button);
    click(delete_button);
    EXPECT_TRUE(sheet.close_window());
    EXPECT_EQ(stored(), before);
}

}  // namespace
}  // namespace perivane::test
