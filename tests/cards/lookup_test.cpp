// The sheet that finds a card and hands it on.

#include "contracts/card_windows.h"
#include "harness/front_desk_test.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

// The fixture works on one search sheet that is already open, with the cursor in its number field,
// so a test can begin with type_text. The first Enter searches and fills the three grids; a second
// Enter or a button hands the card on to another window. Boxes and questions are announced before
// the key or click that raises them. The references belong to the open sheet, so after a
// successful close the tests read the database alone.
class LookupSheet : public FrontDeskTest {
protected:
    void expect_no_card() { expect_box("提示", "没有此编号的卡片\r\n可点击菜单【vip卡管理 / 发卡】发放vip卡片"); }
    // What is typed takes the place of the number searched before, so one test can look up several
    // cards in a row without clearing the field.
    void look_up(const QString& kh) {
        click(number);
        type_text(kh + '\n');
    }

    // The sheet is declared before the number field because members are initialised in this order
    // and the field is sought inside the sheet.
    Window& sheet = window("w_card_op");
    SingleLineEdit& number = control<SingleLineEdit>(sheet, "sle_1");
    Grid& card = grid_of("w_card_op", "dw_2");
    Grid& deposits = grid_of("w_card_op", "dw_1");
    Grid& charges = grid_of("w_card_op", "dw_3");
    CommandButton& top_up = button_of("w_card_op", "cb_1");
    CommandButton& charge = button_of("w_card_op", "cb_3");
};

TEST_F(LookupSheet, ShowsTheCardWithItsRecordsNewestFirst) {
    // This charge has the same date as the haircut of the sample but is entered later, so it must
    // come out above it: between equal dates the later entry wins.
    sql("INSERT INTO sfsfgl (kh, sfrq, fwxm, cs) VALUES ('1001', '2024-03-05 00:00:00', '洗发', 1)");
    type_text("1001\n");
    EXPECT_EQ(shown_row(card, 1), "1001|打折卡|林雅芬|1986-03-20|13800138001|33010619860320002X|1092|2024-01-08");
    EXPECT_THAT(shown_rows(deposits), ElementsAre("2024-03-05|500|0|充值", "2024-01-08|1000|0|发卡"));
    // Row 0 stands for the totals. The deposits of 1000 and 500 give 1500, and less the charges of
    // 408 that is the balance of 1092 shown on the card.
    EXPECT_EQ(shown_row(deposits, 0), "1500|0");
    EXPECT_THAT(shown_rows(charges),
                ElementsAre("2024-03-05|洗发||1|||||", "2024-03-05|剪发|48.00||张师傅|9.60|小李|2.40|月底一次结清",
                            "2024-02-03|烫发|360.00||王丽华|72.00|陈晓|18.00|已立即结清"));
    // A field left empty does not disturb its total: 48 + 360 = 408, 9.60 + 72 = 81.60 and 2.40 +
    // 18 = 20.40, while the single use comes from the added charge.
    EXPECT_EQ(shown_row(charges, 0), "408.00|1|81.60|20.40");

    look_up("1002");  // a count card shows its uses in place of its money
    EXPECT_EQ(shown_row(card, 1), "1002|次卡|赵建国|1972-09-14|13800138002|330106197209140031|9|2024-03-01");
}

TEST_F(LookupSheet, ANumberWithoutACardLeadsNowhere) {
    type_text("1001\n");
    click(number);
    // The number is compared whole and literally: a trailing blank is not trimmed, and quotes or a
    // percent sign are characters like others that do not widen the match. After each miss the
    // text stays selected, so the next round types over it.
    for (const QString text : {"9", "1001 ", "' OR ''='", "100%"}) {
        SCOPED_TRACE(text.toStdString());
        expect_no_card();
        type_text(text + '\n');
        EXPECT_TRUE(number.has_focus());
        EXPECT_EQ(number.selectedText(), text);
    }
    // A miss empties only the card grid; the two deposits of 1001 stay listed. The charge button
    // therefore has to go by the card, not by the records, when it decides that nothing was found.
    EXPECT_EQ(card.row_count(), 0);
    EXPECT_EQ(deposits.row_count(), 2);

    expect_box("提示", "请首先查找卡片");
    click(charge);
    EXPECT_EQ(find_window("w_belkor_vipsf"), nullptr);
}

TEST_F(LookupSheet, TheModeDecidesWhereTheSecondEnterLeads) {
    // Gathers all that the mode changes into one string. A hidden button leaves an empty part, so
    // the number of separators stays the same.
    const auto face = [&] {
        return QStringList{sheet.title(), sheet.tag(), top_up.isVisible() ? "充值" : "",
                           charge.isVisible() ? "收费" : ""}
            .join('|');
    };
    EXPECT_EQ(face(), "VIP卡客户收费|VIP客户如何收费||收费");
    type_text("1001\n");

    // A mode that is neither charging nor topping up keeps the title and the tag but hides both
    // buttons, and Enter then has nowhere to go.
    dynamic_cast<CardLookup&>(sheet).wf_setoptype("other");
    EXPECT_EQ(face(), "VIP卡客户收费|VIP客户如何收费||");
    press(Qt::Key_Enter);
    EXPECT_EQ(Desktop::instance().in_use(), &sheet);

    // The menu switches the sheet that is open and keeps the card found in it, so one more Enter
    // passes 1001 on without a new search.
    choose_menu("m_addmony");
    EXPECT_EQ(face(), "充值|VIP卡中没钱了如何处理|充值|");
    press(Qt::Key_Enter);
    EXPECT_EQ(grid_of("w_card_cz", "dw_2").item(1, "kh"), "1001");
    EXPECT_EQ(find_window("w_belkor_vipsf"), nullptr);
}

TEST_F(LookupSheet, MakesRoomForTheChargeWindowUntilItIsInUseAgain) {
    // The first Enter finds the card and the second opens the charge window. The sheet gives up
    // 250 of its width, 3634 to 3384, and the new window begins just to the right of that edge;
    // going back to the sheet restores the width.
    type_text("1001\n\n");
    EXPECT_EQ(sheet.bounds().width, 3384);
    EXPECT_NEAR(window("w_belkor_vipsf").bounds().x, 3389, 20);
    EXPECT_NEAR(window("w_belkor_vipsf").bounds().y, main_frame()->workspace_y() + 180, 20);
    click(number);
    EXPECT_EQ(sheet.bounds().width, 3634);
}

TEST_F(LookupSheet, ARefusedValueStopsASearchAndALaunchButNotTheRefresh) {
    type_text("1001\n");
    // Month 13 and day 40 make a date that the field refuses. The text stays in the field after
    // the first box, so the second button meets the same refusal.
    overtype(card, "sr", "20241340");
    for (CommandButton* button : {&charge, &button_of("w_card_op", "cb_2")}) {
        expect_box("提示", "生日：请输入有效的日期，例如 2024-03-05。");
        click(*button);
    }
    EXPECT_EQ(find_window("w_belkor_vipsf"), nullptr);

    sql("UPDATE card SET je = 7 WHERE kh = '1001'");
    // A refresh comes from a booking made elsewhere, so it reads the card again although the
    // refused date is still in the field.
    refresh_card_lookup();
    EXPECT_EQ(card.item(1, "je"), 7);
}

TEST_F(LookupSheet, ClosingStoresOnlyWhatWasEditedOnTheCard) {
    type_text("1001\n");
    // The amount typed into the deposits is never stored: their sum is still 1500 at the end.
    overtype(deposits, "je", "1\n");
    overtype(card, "lxdh", "123");
    sql("UPDATE card SET je = 1000 WHERE kh = '1001'");  // a charge that the sheet has not seen
    // Cancel keeps the sheet open with its edits, so the second close asks again and can still
    // store them.
    expect_question(QMessageBox::Cancel);
    EXPECT_FALSE(sheet.close_window());
    expect_question(QMessageBox::Yes);
    EXPECT_TRUE(sheet.close_window());
    // Only the changed column is written. Had the save written the whole row, the balance of 1092
    // that the sheet read would have replaced the 1000.
    EXPECT_THAT(rows("SELECT lxdh, je FROM card WHERE kh = '1001'"), ElementsAre("123|1000"));
    EXPECT_THAT(rows("SELECT sum(je) FROM sfczjl WHERE kh = '1001'"), ElementsAre("1500"));
}

// Every operator who tops up or charges works in this sheet: the balance moves only with a booking that says why.
TEST_F(LookupSheet, TheBalanceCanOnlyBeReadAndTheIssueDateNotEmptied) {
    // A discount card is tried with its money and a count card with its uses, the column that each
    // of them shows.
    for (const auto& [kh, column] : {std::pair{"1001", "je"}, {"1002", "cs"}}) {
        look_up(kh);
        EXPECT_TRUE(card.is_visible(1, *card.definition().layout.find(column))) << kh;
        EXPECT_FALSE(card.set_column(column)) << kh;
        click_cell(card, 1, column);  // greyed: the keys go nowhere, and never into the card number
        type_text("77");
        EXPECT_TRUE(card.accept_text());
        EXPECT_FALSE(card.has_changes()) << kh;
    }
    // The loop ended on 1002, so this empties the issue date of the count card. The answer Yes
    // starts the save, the save refuses the empty date, and the cursor goes to that field; the
    // next keys can therefore fill it without a click.
    overtype(card, "jkrq", "");
    expect_question(QMessageBox::Yes);
    expect_box("提示", "发卡日期：请输入日期，例如 2024-03-05。");
    EXPECT_FALSE(sheet.close_window());
    EXPECT_EQ(card.current_column(), "jkrq");

    type_text("20240302");
    expect_question(QMessageBox::Yes);
    EXPECT_TRUE(sheet.close_window());
    EXPECT_THAT(rows("SELECT je, cs, jkrq FROM card WHERE kh = '1002'"), ElementsAre("300|9|2024-03-02 00:00:00"));
}

TEST_F(LookupSheet, ANewNumberTakesTheRecordsAlongOrNothingChanges) {
    // The parameter is unused; it is there so that the same steps serve both the direct call and
    // the helper that makes one statement after another fail.
    const auto fail_to_close = [&](const QString& /*failing*/) {
        expect_question(QMessageBox::Yes);
        expect_box("警告", "存储失败! ,请检查输入的关键数据是否正确");
        EXPECT_FALSE(sheet.close_window());
    };
    type_text("1001\n");
    overtype(card, "kh", "1002");
    fail_to_close("the number is taken");
    overtype(card, "kh", "7");
    // Card, deposits and charges are renumbered by three statements, and a failure in any of them
    // must undo the others. The 7 stays in the form through the failures, so the last close needs
    // no retyping.
    expect_nothing_stored_by_failures({"UPDATE card", "UPDATE sfczjl", "UPDATE sfsfgl"}, fail_to_close);

    expect_question(QMessageBox::Yes);
    EXPECT_TRUE(sheet.close_window());
    EXPECT_EQ(balance("7"), "1092|0");
    // In order of entry only the first and third deposits belonged to 1001. Those two move to 7
    // and the rest keep their numbers.
    EXPECT_THAT(rows("SELECT kh FROM sfczjl ORDER BY bh"), ElementsAre("7", "1002", "7", "1003"));
    EXPECT_THAT(rows("SELECT kh FROM sfsfgl ORDER BY bh"), ElementsAre("7", "1002", "7"));
}

// A card renumbered onto another's number shows that number over its own holder and balance: as long as the form is
// not what is stored, the sheet says so.
TEST_F(LookupSheet, AfterARefusedSaveTheFormIsMarkedAsNotStored) {
    StaticText& unsaved = control<StaticText>(sheet, "st_1");
    EXPECT_FALSE(unsaved.isVisible());
    type_text("1001\n");
    overtype(card, "kh", "1002");
    expect_question(QMessageBox::Yes);
    expect_box("警告", "存储失败! ,请检查输入的关键数据是否正确");
    EXPECT_FALSE(sheet.close_window());
    EXPECT_EQ(shown_row(card, 1).section('|', 0, 2), "1002|打折卡|林雅芬");
    EXPECT_TRUE(unsaved.isVisible());
    EXPECT_EQ(unsaved.text(), "下面卡片中的修改尚未存储。");
    EXPECT_TRUE(card.has_changes());

    look_up("1002");  // the search shows the card as it is stored
    EXPECT_FALSE(unsaved.isVisible());
    EXPECT_EQ(shown_row(card, 1).section('|', 0, 2), "1002|次卡|赵建国");
    // No question is announced here: the search has dropped the refused edit, so nothing is left
    // to store.
    EXPECT_TRUE(sheet.close_window());
    EXPECT_EQ(rows("SELECT xm FROM card WHERE kh = '1001'"), QStringList{"林雅芬"});
}

}  // namespace
}  // namespace perivane::test
