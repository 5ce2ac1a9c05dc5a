// The window that tops a card up.

#include "cards/bookings.h"
#include "contracts/card_windows.h"
#include "contracts/user_events.h"
#include "harness/front_desk_test.h"

namespace perivane::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// The constructor switches the lookup to topping up, so in each test a number and two Enters find
// the card and open the form. The form and its button are fetched by name at every call, because
// their window does not exist yet when the fixture is built and closes after each success.
class TopUp : public FrontDeskTest {
protected:
    TopUp() { choose_menu("m_addmony"); }

    static Grid& form() { return grid_of("w_card_cz", "dw_2"); }
    static CommandButton& button() { return button_of("w_card_cz", "cb_1"); }
    void expect_success() { expect_box("提示", "充值成功"); }
    /// Those beyond the sample's.
    QStringList new_deposits() { return rows("SELECT kh, date(czrq), je, cs, bz FROM sfczjl WHERE bh > 4"); }
};

TEST_F(TopUp, AddsToTheCardByKeyboardAndReturnsToTheLookup) {
    type_text("1002\n\n");
    // The form shows the card but leaves money and uses empty, since what is typed there is added
    // to the balance and does not replace it.
    EXPECT_EQ(shown_row(form(), 1), "1002|次卡|赵建国|1972-09-14|13800138002|330106197209140031|||2024-03-05");
    expect_success();
    // Enter moves from money to uses, to the date and to the button, and the last one presses it.
    // 300 + 100 gives 400 and 9 + 10 gives 19; the typed date goes to the deposit, not to the
    // issue date of the card.
    type_text("100\n10\n20240304\n\n");
    EXPECT_EQ(find_window("w_card_cz"), nullptr);
    EXPECT_THAT(rows("SELECT je, cs, date(jkrq) FROM card WHERE kh = '1002'"), ElementsAre("400|19|2024-03-01"));
    EXPECT_EQ(grid_of("w_card_op", "dw_2").item(1, "cs"), 19);
    EXPECT_EQ(shown_row(grid_of("w_card_op", "dw_1"), 1), "2024-03-04|100|10|充值");

    expect_success();
    // The number field has the cursor again after a success. Without a uses field the Enters lead
    // from money to the date, to the button, and press it.
    type_text("1003\n\n300\n\n\n");  // a discount card has no field for uses
    EXPECT_EQ(balance("1003"), "2300|0");
    EXPECT_THAT(new_deposits(), ElementsAre("1002|2024-03-04|100|10|充值", "1003|2024-03-05|300|0|充值"));
}

TEST_F(TopUp, TheRuleTakesAnyAmountThatTheCardCanHold) {
    // This card has neither money nor uses stored. The rule counts what is missing as 0, on the
    // card and in the booking, so -100 and -1 end as exactly that.
    sql("INSERT INTO card (kh) VALUES ('empty')");
    EXPECT_TRUE(cards::top_up(database(), {"empty", {}, {}, {}}));
    EXPECT_TRUE(cards::top_up(database(), {"empty", {}, -100, -1}));
    // 1092 more than the largest 32-bit number does not fit. Like the top-up of a missing card,
    // this is refused and leaves no deposit behind.
    EXPECT_FALSE(cards::top_up(database(), {"1001", {}, 2'147'483'647, 0}));
    EXPECT_FALSE(cards::top_up(database(), {"gone", {}, 100, 0}));
    EXPECT_EQ(balance("empty"), "-100|-1");
    EXPECT_EQ(balance("1001"), "1092|0");
    EXPECT_THAT(new_deposits(), ElementsAre("empty|null|0|0|充值", "empty|null|-100|-1|充值"));
}

TEST_F(TopUp, ItsFormCannotBeSavedAsTheCardsBalance) {
    type_text("1002\n\n100\n10\n20240304");
    // The typed text must be accepted first, or the save would have no new values to show the
    // point with.
    ASSERT_TRUE(form().accept_text());
    // The save reports success yet writes nothing. If it wrote, the 100 would become the balance
    // in place of 300.
    EXPECT_TRUE(form().save());  // as a save of the grid's own would, past the window's event
    EXPECT_THAT(rows("SELECT je, cs, date(jkrq) FROM card WHERE kh = '1002'"), ElementsAre("300|9|2024-03-01"));
    EXPECT_THAT(new_deposits(), IsEmpty());
}

TEST_F(TopUp, AfterFailuresItIsStoredExactlyOnce) {
    // The letter makes the uses unreadable, so the button books nothing until 10 is typed over it.
    type_text("1002\n\n100\n1x");
    expect_box("提示", "可使用次数：请输入整数。");
    click(button());
    type_text("10");
    expect_nothing_stored_by_failures({"INSERT sfczjl", "UPDATE card"}, [&](const QString&) {
        expect_box("提示", MatchesRegex("充值失败\r\n.+"));
        click(button());
    });

    expect_success();
    // Two commands to store compete here, but one success box is announced and one deposit may
    // result. settle() lets the posted command run before the balance is read.
    Grid& entry = form();
    entry.post(events::user_cunchu);  // the toolbar's command, while the button's box is up
    button().on_clicked();
    settle();
    EXPECT_EQ(balance("1002"), "400|19");
    EXPECT_THAT(new_deposits(), ElementsAre("1002|2024-03-05|100|10|充值"));
}

TEST_F(TopUp, TheToolbarStartsTheEntryAfreshAndStoresIt) {
    type_text("1002\n\n999\n99\n20240101");
    EXPECT_THAT(toolbar_texts(), AllOf(Contains("存储"), Contains("刷新")));
    // The refresh clears all three typed values, puts the proposed date back and returns the
    // cursor to the money. Uses left empty are booked as 0.
    click_toolbar("刷新");
    type_text("100");
    expect_success();
    click_toolbar("存储");
    EXPECT_EQ(find_window("w_card_cz"), nullptr);
    EXPECT_EQ(balance("1002"), "400|9");
    EXPECT_THAT(new_deposits(), ElementsAre("1002|2024-03-05|100|0|充值"));
}

TEST_F(TopUp, TheToolbarLeavesItWhenTheTitleOfASheetIsClicked) {
    type_text("1002\n\n100");
    // The title belongs to the frame around the sheet, so the click goes to the parent widget. The
    // form loses the toolbar commands although no field of the other sheet was touched.
    click(*window("w_card_op").parentWidget(), QPoint(200, 10));
    EXPECT_THAT(toolbar_texts(), testing::Not(Contains("存储")));
}

TEST_F(TopUp, AnotherCardDropsTheEntryAndAnUnknownOneEmptiesTheForm) {
    type_text("1002\n\n100\n10");
    auto& receiver = dynamic_cast<CardReceiver&>(window("w_card_cz"));
    receiver.wf_findcard("1001");
    // An entry typed for 1002 must not be credited to 1001, so both amounts are null after the
    // change of card.
    EXPECT_TRUE(cards::deposit_on(form()).money.is_null() && cards::deposit_on(form()).uses.is_null());

    type_text("50");
    receiver.wf_findcard("9");
    // Without a card in the form the button just closes the window: no box is announced and
    // nothing is booked.
    click(button());
    EXPECT_EQ(find_window("w_card_cz"), nullptr);
    EXPECT_THAT(new_deposits(), IsEmpty());
}

TEST_F(TopUp, ItOutlivesTheLookupAndClosesWithoutAQuestion) {
    type_text("1001\n\n5");
    // The 5 is discarded without a question. The window opened next starts empty and works on
    // after the lookup is closed: 1092 + 8 = 1100, and the success does not bring the lookup back.
    EXPECT_TRUE(window("w_card_cz").close_window());
    click(button_of("w_card_op", "cb_1"));
    EXPECT_TRUE(window("w_card_op").close_window());
    type_text("8");
    expect_success();
    hammer(button());
    EXPECT_EQ(balance("1001"), "1100|0");
    EXPECT_EQ(find_window("w_card_op"), nullptr);
}

}  // namespace
}  // namespace perivane::test
