// The focus-coloured edits, the picture progress bar and the small grid functions.

#include "contracts/functions.h"
#include "controls/focus_edits.h"
#include "controls/picture_progress_bar.h"
#include "harness/gallery.h"
#include "harness/shop_test.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

/// With the staff sheet open, which serves as the holder of what is tested.
class ToolboxTest : public ShopTest {
protected:
    ToolboxTest() {
        log_in();
        sheet = &open_sheet("m_dravenn_gzyy");
        grid = &control<Grid>(*sheet, "dw_2");
    }

    QStringList staff() { return rows("SELECT rrxm FROM dravenngzyy ORDER BY rowid"); }
    // Announces the question about unsaved changes and the button that is to answer it.
    void expect_question(QMessageBox::StandardButton answer) {
        expect_box("注意", "数据已经被修改，是否存盘？", answer);
    }

    Window* sheet = nullptr;
    Grid* grid = nullptr;
};

TEST_F(ToolboxTest, TheFieldWithTheFocusIsYellow) {
    // Keeps the grid away from the fields, whose pixels are read below.
    grid->hide();
    auto& edit = sheet->place_registered<SingleLineEdit>("uo_bz_edit", "edit", {20, 20, 800, 112}, 20);
    auto& mask = sheet->place_registered<EditMask>("uo_bz_editmask", "mask", {20, 160, 800, 112}, 30);
    auto& list = sheet->place_registered<controls::uo_bz_dropdownpicture>("uo_bz_dropdownpicture", "list",
                                                                          {20, 300, 800, 400}, 40);
    list.add_pictured_item("剪发", 1);
    EXPECT_FALSE(list.itemIcon(0).isNull());

    edit.set_focus();
    // In the tab order 20, 30, 40 given above, since the Tab typed at the end of each round has to
    // reach the next field of this array.
    const std::array<QWidget*, 3> fields{&edit, &mask, &list};
    for (const QWidget* focused : fields) {
        SCOPED_TRACE(testing::PrintToString(focused->objectName()) + " has the focus");
        type_text("12");
        // Looks at all three in every round, so a field that has lost the focus must have turned
        // white again. The short text leaves the centre pixel to the background.
        for (QWidget* field : fields) {
            EXPECT_EQ(field->grab().toImage().pixelColor(field->rect().center()).name(),
                      field == focused ? "#ffff97" : "#ffffff");
        }
        type_text("\t");
    }
    EXPECT_EQ(list.text(), "12");
}

TEST_F(ToolboxTest, TheCoverOfThePictureBarShrinksFromTheLeft) {
    auto& bar = sheet->place_registered<controls::uo_prgbar>("uo_prgbar", "bar", {20, 900, 1074, 84}, 0);
    bar.on_constructor();
    const Control& cover = control<SingleLineEdit>(bar, "r_bkd");
    // An empty bar is one wholly covered. The cover's right edge stays at 15 + 1046 = 1061 while
    // its left edge moves.
    const Bounds empty{15, 8, 1046, 52};
    EXPECT_EQ(cover.bounds(), empty);

    // Each case is the maximum, the value and the cover's width. A value below 0 counts as nothing
    // done and one above the maximum as finished, even where the maximum is 0. 1 of 3 leaves 700
    // covered, about two thirds, from x = 361. It has to stay last, since the lines after the loop
    // build on it.
    const std::array<int, 3> cases[] = {{0, 0, 0}, {0, -1, 1046}, {3, 0, 1046}, {3, -1, 1046}, {3, 4, 0}, {3, 1, 700}};
    for (const auto& [max, value, width] : cases) {
        bar.max = max;
        bar.of_setvalue(value);
        EXPECT_EQ(cover.bounds(), (Bounds{empty.right() - width, 8, width, 52})) << value << " of " << max;
    }
    save_to_gallery(bar, "uo_prgbar");

    // Covers the bar but keeps the value, so of_paint brings the 700 back.
    bar.of_reset();
    EXPECT_EQ(cover.bounds(), empty);
    bar.of_paint();
    EXPECT_EQ(cover.bounds().width, 700);

    bar.max = 2000;
    bar.uf_start();
    // uf_start ends half way: 1046 / 2 = 523.
    EXPECT_EQ(cover.bounds().width, 523);
}

TEST_F(ToolboxTest, UpdateTellsOnlyOfAFailure) {
    type_text("阿明\n经理");
    expect_box("提示", "岗位：请从列表中选择。");
    f_update_dw(*grid);
    // Takes back the refused post alone; the new name in the same row stays pending and is what
    // the later calls try to store.
    press(Qt::Key_Escape);

    break_commits();
    expect_box("提示", testing::MatchesRegex("存储失败，请稍后重试或与开发商联系\r\n.+"));
    f_update_dw(*grid);
    heal();
    EXPECT_THAT(staff(), ElementsAre("张师傅", "小李"));

    // Success is silent, so no box is announced.
    f_update_dw(*grid);
    EXPECT_THAT(staff(), ElementsAre("阿明", "小李"));
}

TEST_F(ToolboxTest, TheSaveQuestionLetsTheCallerGoOnOnlyWhenNothingIsLostUnasked) {
    // 0 lets the caller go on, 1 holds it back. Without changes there is no question.
    EXPECT_EQ(f_savemodify_data(*grid), 0);
    type_text("\n经理");
    expect_box("提示", "岗位：请从列表中选择。");
    EXPECT_EQ(f_savemodify_data(*grid), 1);
    press(Qt::Key_Escape);

    // This one deletion stays pending through Cancel, No and the failed commit, so every later
    // call asks again. No lets the caller go on without storing or undoing it.
    grid->delete_row(1);
    expect_question(QMessageBox::Cancel);
    EXPECT_EQ(f_savemodify_data(*grid), 1);
    expect_question(QMessageBox::No);
    EXPECT_EQ(f_savemodify_data(*grid), 0);
    break_commits();
    expect_question(QMessageBox::Yes);
    expect_box("出错", "存盘时出错！请检查数据的正确性.");
    EXPECT_EQ(f_savemodify_data(*grid), 1);
    heal();
    EXPECT_THAT(staff(), ElementsAre("张师傅", "小李"));

    expect_question(QMessageBox::Yes);
    EXPECT_EQ(f_savemodify_data(*grid), 0);
    EXPECT_THAT(staff(), ElementsAre("小李"));
}

TEST(ToolboxFunctions, OnlyTheEmptyDateIsNullAndNoItemIsFound) {
    // 1900-01-01 stands for the empty date. A date that is missing altogether does not count as
    // null here.
    EXPECT_TRUE(f_dateisnull(QDate(1900, 1, 1)));
    EXPECT_FALSE(f_dateisnull(QDate(1900, 1, 2)));
    EXPECT_FALSE(f_dateisnull(std::nullopt));

    DropDownListBox list;
    list.add_item("剪发");
    EXPECT_EQ(f_finditem(list, "剪发"), 0);
}

}  // namespace
}  // namespace perivane::test
