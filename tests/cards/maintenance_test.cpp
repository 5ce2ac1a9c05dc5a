// Correcting cards and their records. The search is tested with the card query.

#include "harness/sample_shop.h"
#include "harness/search_sheets.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

// The fixture fills the shop, logs in and opens the sheet while its members are being initialised,
// because the grids are sought in a sheet that must already exist. Each of the three lists has its
// own save button: cb_1 for cards, cb_3 for deposits, cb_6 for charges. Deletions by cb_4 and cb_5
// reach the database only with the save of their list.
class CardMaintenance : public ShopTest {
protected:
    Window& open_over_sample_shop() {
        sql(sample_shop);
        log_in();
        return open_sheet("m_cardinfom");
    }

    void push(const QString& button) { click(control<QWidget>(sheet, button)); }
    void save_with(const QString& button) {
        expect_box("提示", "成功保存");
        push(button);
        verify();
    }
    QStringList holder_and_balance() { return rows("SELECT xm, je, cs FROM card WHERE kh = '1001'"); }
    // Rows come in order of entry, whereas the grids list the newest first: row 2 of the deposits
    // grid is the first value here. The names are pasted into the statement, so pass literals
    // only.
    QStringList stored(const QString& column, const QString& table) {
        return rows(QString("SELECT %1 FROM %2 WHERE kh = '1001' ORDER BY bh").arg(column, table));
    }

    Window& sheet = open_over_sample_shop();
    Grid& cards = control<Grid>(sheet, "dw_1");
    Grid& deposits = control<Grid>(sheet, "dw_2");
    Grid& charges = control<Grid>(sheet, "dw_3");
};

TEST_F(CardMaintenance, EachButtonSavesItsOwnListAndNoRecordMovesTheBalance) {
    find(sheet);
    click_cell(cards, 1, "xm");
    type_text("林芳");
    click_cell(deposits, 2, "je");
    type_text("900");
    click_cell(charges, 1, "fwxm");
    // The charge vanishes from the list only. The save of the deposits that follows must leave it
    // in the table, and the save of the charges then removes it.
    push("cb_5");

    save_with("cb_3");
    EXPECT_THAT(stored("je", "sfczjl"), ElementsAre("900", "500"));
    EXPECT_THAT(stored("fwxm", "sfsfgl"), ElementsAre("烫发", "剪发"));
    save_with("cb_6");
    EXPECT_THAT(stored("fwxm", "sfsfgl"), ElementsAre("烫发"));
    // The cursor is still on the deposit just corrected to 900, so that one goes and the 500
    // stays. The balance remains 1092 through all of this.
    push("cb_4");
    save_with("cb_3");
    EXPECT_THAT(stored("je", "sfczjl"), ElementsAre("500"));
    EXPECT_THAT(holder_and_balance(), ElementsAre("林雅芬|1092|0"));

    // The list still shows the balance from before this charge.
    sql("UPDATE card SET je = je - 92 WHERE kh = '1001'");
    // Only the name was edited, so only the name is written and the balance of 1000 survives.
    save_with("cb_1");
    EXPECT_THAT(holder_and_balance(), ElementsAre("林芳|1000|0"));
}

// Another window books a charge of 92 after the list was read; the operator corrects the balance that the list shows.
TEST_F(CardMaintenance, AStaleBalanceIsNotWrittenOverWhatWasBookedSince) {
    find(sheet);
    sql("UPDATE card SET je = je - 92 WHERE kh = '1001'");
    // The operator wants to add 8 to the 1092 on display, but the stored balance is already 1000.
    // Writing 1100 would cancel the charge of 92.
    click_cell(cards, 1, "je");
    type_text("1100");
    click_cell(cards, 2, "xm");
    type_text("王小");
    expect_box("警告",
               "存储失败! ,卡片 1001 在列表读出之后已经改变（例如有了新的充值或收费），本次修改没有存储。\r\n"
               "请重新查找卡片后再修改。");
    push("cb_1");
    verify();
    EXPECT_THAT(holder_and_balance(), ElementsAre("林雅芬|1000|0"));
    EXPECT_THAT(rows("SELECT xm FROM card WHERE kh = '1002'"), ElementsAre("赵建国"))
        << "a save is stored whole or not";

    // The new search reads 1000, and the same correction of 8 now gives 1008.
    find(sheet);
    click_cell(cards, 1, "je");
    type_text("1008");
    save_with("cb_1");
    EXPECT_THAT(holder_and_balance(), ElementsAre("林雅芬|1008|0"));
}

TEST_F(CardMaintenance, APickASearchAndClosingDropWhatIsUnsaved) {
    find(sheet);
    click_cell(cards, 1, "je");
    type_text("5");
    push("cb_5");
    // Picking a card reads its records again, which brings back the charge that was deleted but
    // not saved.
    click_cell(cards, 1, "kh");
    EXPECT_EQ(charges.row_count(), 2);
    // The search throws away the 5 typed as a balance. The two saves after it find nothing to
    // store and show no box, and the deposit deleted last is dropped by closing, without a
    // question.
    find(sheet);
    push("cb_1");
    push("cb_6");
    push("cb_4");
    EXPECT_TRUE(sheet.close_window());

    EXPECT_THAT(holder_and_balance(), ElementsAre("林雅芬|1092|0"));
    EXPECT_THAT(stored("je", "sfczjl"), ElementsAre("1000", "500"));
    EXPECT_THAT(stored("fwxm", "sfsfgl"), ElementsAre("烫发", "剪发"));
}

TEST_F(CardMaintenance, ARefusedSaveStoresNoRowAndKeepsThemAll) {
    find(sheet);
    click_cell(cards, 1, "je");
    type_text("5");
    click_cell(cards, 2, "jkr");
    // One value that is too long refuses the whole save, so the 5 in the other row is not stored
    // either.
    type_text(QString(21, 'x'));
    expect_box("警告", "存储失败! ,请检查输入的关键数据是否正确");
    push("cb_1");
    EXPECT_THAT(holder_and_balance(), ElementsAre("林雅芬|1092|0"));

    // Going to another row and back makes the next text replace the 21 letters. The 5 is not typed
    // again: the refused save kept it, and this one stores it.
    click_cell(cards, 1, "kh");
    click_cell(cards, 2, "jkr");
    type_text("x'); --");
    save_with("cb_1");
    EXPECT_THAT(rows("SELECT je, jkr FROM card WHERE kh < '1003'"), ElementsAre("5|张师傅", "300|x'); --"));
}

TEST_F(CardMaintenance, TheOnlyCardFoundLosesItsFirstTopUpByKeyboardAlone) {
    type_text("1001");
    find(sheet);
    type_text("\t");
    press(Qt::Key_Down);
    press(Qt::Key_Return, Qt::ControlModifier);
    type_text("\t");
    press(Qt::Key_Return, Qt::ControlModifier);
    expect_box("提示", "成功保存");
    // No mouse is used up to here. Of the two deposits, listed newest first, the top-up is on the
    // first row, so the issue of the card is what remains.
    type_text("\n\t\n");
    EXPECT_THAT(stored("bz", "sfczjl"), ElementsAre("发卡"));
}

}  // namespace
}  // namespace perivane::test
