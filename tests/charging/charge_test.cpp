// Charging a card and charging a walk-in customer.

#include "charging/card_charge.h"
#include "harness/front_desk_test.h"
#include "harness/search_sheets.h"

namespace perivane::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Both kinds of charge report their outcome in the same boxes, so the expectations live here. The
// classes derived from this one add the window that takes the charge: for a card it is reached
// through the lookup, for a walk-in customer straight from the menu. The last test of the file
// uses this fixture itself because it needs both ways.
class Charge : public FrontDeskTest {
protected:
    void expect_success() { expect_box("提示", "收费成功"); }
    /// The form's own statement is reported by the grid first.
    void expect_failure(bool of_the_form, const std::string& reason = "") {
        // Boxes are expected in the order in which they appear. An empty reason is part of every
        // text, so leaving it out checks only the beginning of the second message.
        if (of_the_form) expect_box("数据库错误", HasSubstr(reason));
        expect_box("提示", AllOf(StartsWith("收费失败\r\n"), HasSubstr(reason)));
    }
};

// The lookup starts in charging mode, so a number and two Enters open the form. Form and button
// are fetched anew at each call because the window closes after a success.
class CardCharge : public Charge {
protected:
    static Grid& form() { return grid_of("w_belkor_vipsf", "dw_1"); }
    static CommandButton& button() { return button_of("w_belkor_vipsf", "cb_1"); }
    // For use while the charge window has the cursor: the click takes the keys back to the lookup,
    // and the new number replaces the old.
    static void type_number(const QString& keys) {
        click(control<QWidget>(window("w_card_op"), "sle_1"));
        type_text(keys);
    }
    /// Those beyond the sample's.
    QStringList new_charges(const QString& columns = "kh, je, cs") {
        return rows("SELECT " + columns + " FROM sfsfgl WHERE bh > 3");
    }
};

TEST_F(CardCharge, TwoCustomersInARowNeedNoMouse) {
    type_text("1002\n\n");
    // A count card is proposed one use and cannot be charged money, so the amount is empty and
    // closed to the cursor.
    EXPECT_EQ(shown_row(form(), 1), "1002|剪发||1|||||月底一次结清|2024-03-05");
    EXPECT_FALSE(form().set_column("je"));
    expect_success();
    // Enter walks through the fields and takes what is proposed, one letter is enough to complete
    // a name, and the last Enter presses the button. The card pays with one use, 9 to 8, and keeps
    // its 300.
    type_text("\n\n张\n\n小\n\n\n\n\n");
    EXPECT_EQ(balance("1002"), "300|8");
    EXPECT_EQ(find_window("w_belkor_vipsf"), nullptr);
    EXPECT_EQ(grid_of("w_card_op", "dw_2").item(1, "cs"), 8);
    EXPECT_EQ(grid_of("w_card_op", "dw_3").row_count(), 2);

    expect_success();
    // The commissions follow from the earlier charge of 360 for the same service, which paid 72
    // and 18: for 400 that makes 80 and 20.
    type_text("1001\n\n烫\n400\n王\n\n陈\n\n已\n20240304\n\n");
    EXPECT_EQ(balance("1001"), "692|0");
    EXPECT_THAT(new_charges("*"), ElementsAre("4|1002|2024-03-05 00:00:00|剪发|1|null|8|2|张师傅|小李|月底一次结清",
                                              "5|1001|2024-03-04 00:00:00|烫发|null|400|80|20|王丽华|陈晓|已立即结清"));
}

TEST_F(CardCharge, AnyCardButACountCardPaysInMoneyUnderItsStoredNumber) {
    sql("INSERT INTO card (kh) VALUES ('A''1')");
    // The search ignores case, but the charge must be booked under the number as it is stored, or
    // it would not match its card.
    type_text("a'1\n\n");
    EXPECT_FALSE(form().set_column("cs"));
    type_text("\n30");
    expect_success();
    click(button());
    // The number is pasted into a statement by balance(), hence the doubled quote. The card had no
    // balance stored, and that counts as 0: the charge leaves -30.
    EXPECT_EQ(balance("A''1"), "-30|0");
    EXPECT_THAT(new_charges(), ElementsAre("A'1|30|null"));
}

TEST_F(CardCharge, TheRuleKeepsTheExactAmountAndNeverTakesAChargeTwice) {
    const struct {
        int money;
        const char* amount;
        const char* left;
    } cases[] = {{100, "12.50", "88|0"}, {100, "13.50", "86|0"}, {100, "0.51", "99|0"},
                 {20, "30", "-10|0"},    {100, "0", "100|0"},    {100, "-30", "130|0"}};
    for (const auto& [money, amount, left] : cases) {
        SCOPED_TRACE(std::string(amount) + " from " + std::to_string(money));
        // Each case starts from its own balance and from an empty table, so the one row read below
        // is the one just charged.
        sql(QString("UPDATE card SET je = %1; DELETE FROM sfsfgl").arg(money));
        DataStore charge("d_belkor_vipsf");
        charge.set_transaction(database());
        charge.set_item(charge.insert_row(), "kh", "1001");
        charge.set_item(1, "je", Decimal::parse(amount));

        EXPECT_TRUE(charging::charge_card(database(), charge));
        // The same row is offered again. It is already stored, so the rule refuses it and the
        // balance is taken down once.
        EXPECT_FALSE(charging::charge_card(database(), charge));
        EXPECT_EQ(balance("1001"), left) << amount;
        // The comparison is made by the database, so 1 means that the amount was stored unrounded.
        EXPECT_THAT(rows(QString("SELECT je = %1 FROM sfsfgl").arg(amount)), ElementsAre("1"));
    }
}

TEST_F(CardCharge, AfterFailuresItIsStoredExactlyOnce) {
    type_text("1001\n\n\n30");
    expect_nothing_stored_by_failures({"INSERT sfsfgl", "UPDATE card"}, [&](const QString& failing) {
        // Only the insertion is a statement of the form. When the balance or the commit fails, the
        // grid has nothing to report and one box appears.
        expect_failure(failing == "INSERT sfsfgl");
        click(button());
    });
    expect_success();
    hammer(button());
    EXPECT_EQ(balance("1001"), "1062|0");
    EXPECT_THAT(new_charges(), ElementsAre("1001|30|null"));
}

TEST_F(CardCharge, WhatCannotBeStoredIsToldWithItsReason) {
    // A service name of eleven characters can be chosen but not stored in a charge, and the
    // balance lies 8 above the smallest 32-bit number.
    sql("INSERT INTO fwxm VALUES ('一二三四五六七八九十一'); UPDATE card SET je = -2147483640 WHERE kh = '1001'");
    // The amount ends in a letter, so it is refused before any statement runs.
    type_text("1001\n\n一\n3o");
    expect_box("提示", "收费金额：请输入金额，最多两位小数。");
    click(button());
    type_text("30");
    expect_failure(true, "服务项目最多10个字");
    click(button());

    overtype(form(), "fwxm", "洗");
    // The charge itself is now valid, but -2147483640 - 30 is below -2147483648. The refusal comes
    // from the balance, hence no box from the grid, and the inserted charge is undone.
    expect_failure(false, "卡内金额超出范围");
    click(button());
    EXPECT_EQ(balance("1001"), "-2147483640|0");

    // The card is renumbered behind the open form, so no balance is found to take the 30 from, and
    // again no charge may remain.
    sql("UPDATE card SET kh = '7' WHERE kh = '1001'");
    expect_failure(false, "没有找到");
    click(button());
    EXPECT_THAT(new_charges(), IsEmpty());
}

TEST_F(CardCharge, ACommissionIsProposedAndStoredOnlyForSomebodyWhomTheChargeNames) {
    type_text("1001\n\n\n60\n张\n");
    // 60 at the rate of the last haircut, 9.60 for 48, gives 12. Nobody is named as assistant, so
    // that commission stays empty.
    EXPECT_EQ(shown_row(form(), 1), "1001|剪发|60.00||张师傅|12.00|||月底一次结清|2024-03-05");
    type_text("\n\n3");
    expect_box("提示", "美发助理提成：请先填写美发助理名字。");
    click(button());
    verify();
    // The cursor goes to the missing name rather than to the commission, so the name can be typed
    // at once.
    EXPECT_EQ(form().current_column(), "mfzlmz");
    EXPECT_THAT(new_charges(), IsEmpty());

    expect_success();
    type_text("小\n\n\n\n\n");
    EXPECT_THAT(new_charges("je, mfsmz, mfstc, mfzlmz, mfzltc"), ElementsAre("60|张师傅|12|小李|3"));
}

TEST_F(CardCharge, NothingOfTheCardBeforeReachesTheNextCharge) {
    type_text("1001\n\n\n30");  // still being typed in the field that the next card protects
    // The 30 has not been accepted yet when the card changes. It must neither reach the count
    // card, whose amount is closed, nor block the change.
    type_number("1002\n\n");
    expect_success();
    click(button());

    // The same in the other direction: 5 uses are typed and accepted, then a card follows that
    // pays in money. 1002 stays at 8, and 1003 pays 2000 - 40 = 1960.
    type_text("1002\n\n\n5\n");
    type_number("1003\n\n");
    type_text("\n40");
    expect_success();
    click(button());
    EXPECT_THAT(new_charges(), ElementsAre("1002|null|1", "1003|40|null"));
    EXPECT_THAT(rows("SELECT je, cs FROM card ORDER BY kh"), ElementsAre("1092|0", "300|8", "1960|0"));
}

TEST_F(CardCharge, ANumberWithoutACardEmptiesTheForm) {
    const QStringList before = books();
    type_text("1002\n\n");
    type_number("9");
    // The number is typed but not searched. The button hands on what stands in the field, not the
    // card found before; the form is emptied, and its button then does nothing.
    click(button_of("w_card_op", "cb_3"));
    EXPECT_EQ(form().row_count(), 0);
    click(button());
    EXPECT_EQ(books(), before);
}

TEST_F(CardCharge, ItOutlivesTheLookupAndClosesWithoutAQuestion) {
    // The 5 uses are dropped with the window. The next one proposes a single use again, so 9
    // becomes 8, and it can store after the lookup is gone.
    type_text("1002\n\n\n5");
    EXPECT_TRUE(window("w_belkor_vipsf").close_window());
    click(button_of("w_card_op", "cb_3"));
    EXPECT_TRUE(window("w_card_op").close_window());
    expect_success();
    click(button());
    EXPECT_EQ(balance("1002"), "300|8");
}

// Here the form is opened by the fixture, so references can be kept. The sheet is declared first
// because the grid and the button are sought in it once it is open.
class WalkInCharge : public Charge {
protected:
    QStringList new_charges() { return rows("SELECT * FROM sfptsf WHERE bh > 2"); }

    Window& sheet = open_sheet("m_ptkhsf");
    Grid& form = grid_of("w_belkor_ptsf", "dw_1");
    CommandButton& button = button_of("w_belkor_ptsf", "cb_1");
};

TEST_F(WalkInCharge, ProposesOnlyTheCommissionsThatAreEmptyAndHaveTheirPerson) {
    type_text("染\n\n王\n");
    // A person without an amount is proposed nothing, since there is nothing to take a share of.
    EXPECT_EQ(shown_row(form, 1), "染发||王丽华||||月底一次结清|2024-03-05");
    type_text("12");
    overtype(form, "je", "100\n\n");
    // The amount arrives later, but the 12 typed by hand stays, and no commission appears for an
    // assistant who is not named.
    EXPECT_EQ(shown_row(form, 1), "染发|100.00|王丽华|12.00|||月底一次结清|2024-03-05");

    overtype(form, "je", "200");
    expect_success();
    // Naming the assistant fills in the missing commission from the 200 as it now stands, which
    // gives 10. The 12 is still not recalculated, although the usual share of 200 would be 40.
    type_text("\n\n\n陈\n\n\n\n\n");
    EXPECT_THAT(new_charges(), ElementsAre("3|2024-03-05 00:00:00|染发|200|12|10|王丽华|陈晓|月底一次结清"));
    EXPECT_EQ(find_window("w_belkor_ptsf"), nullptr);
}

TEST_F(WalkInCharge, AfterFailuresItIsStoredExactlyOnceWithNoFieldRequired) {
    expect_nothing_stored_by_failures({"INSERT sfptsf"}, [&](const QString& failing) {
        // The failures tried include the commit, which is no statement of the form and so brings
        // only the second box.
        expect_failure(failing != "COMMIT");
        click(button);
    });
    expect_success();
    hammer(button);
    EXPECT_THAT(new_charges(), ElementsAre("3|2024-03-05 00:00:00|剪发|null|null|null|null|null|月底一次结清"));
}

// Each commission is earned by somebody on the staff list, who holds one post, so the staff statistics of all of them
// add up to what the business statistics pay and owe.
TEST_F(Charge, TheCommissionsOfADaysChargesAreWhatTheStaffEarned) {
    // Empty texts leave a field as proposed: no service means the haircut, and no amount on a
    // count card means one use. Between them the rows cover both persons, one and none, settled at
    // once or at the end of the month.
    const struct {
        const char* card;  // none for a walk-in customer
        const char* service;
        const char* amount;  // or the uses of a count card
        const char* hairdresser;
        const char* assistant;
        const char* assistants_commission;  // typed where nothing is proposed
        const char* settlement;
        const char* stored;  // the two commissions
    } charges[] = {
        {"1001", "", "100", "王", "陈", "", "", "20|5"},       // both, on a discount card
        {"1002", "", "", "张", "", "", "已", "8|null"},        // no assistant, on a count card
        {"1003", "", "50", "", "小", "", "", "null|2.5"},      // no hairdresser
        {"1001", "烫", "200", "", "", "", "已", "null|null"},  // neither
        {"", "", "90", "张", "小", "", "已", "18|0"},          // both, for a walk-in customer
        {"", "染", "200", "王", "", "", "", "40|null"},        // no assistant
        {"", "洗", "30", "", "陈", "4.5", "已", "null|4.5"},   // no hairdresser, and a commission typed
        {"", "护", "80", "", "", "", "", "null|null"},         // neither
    };
    QStringList stored;
    for (const auto& charge : charges) {
        // An empty text starts with its terminating zero, which sends the charge to the walk-in
        // form.
        if (*charge.card) {
            type_text(QString(charge.card) + "\n\n");  // after a charge the number waits there, selected
        } else {
            open_sheet("m_ptkhsf");
        }
        expect_success();
        // The bare Enter after the hairdresser accepts the proposed commission. The last two pass
        // the date and press the button.
        type_text(QString("%1\n%2\n%3\n\n%4\n%5\n%6\n\n\n")
                      .arg(charge.service, charge.amount, charge.hairdresser, charge.assistant,
                           charge.assistants_commission, charge.settlement));
        verify();
        stored << charge.stored;
    }
    // Card charges come before walk-in charges in the table above, just as in this query, so the
    // two lists can be compared row by row.
    EXPECT_EQ(
        rows("SELECT mfstc, mfzltc FROM sfsfgl WHERE bh > 3 UNION ALL SELECT mfstc, mfzltc FROM sfptsf WHERE bh > 2"),
        stored);

    // First from the day of the charges onward, then with no limits, which also takes in the older
    // charges of the sample.
    for (const auto& [from, to] : std::vector<std::pair<QString, QString>>{{"20240305", ""}, {"", ""}}) {
        SCOPED_TRACE(from.toStdString());
        Decimal owed;
        Decimal paid;
        Window& staff_sheet = open_sheet("m_yggztj");
        Grid& staff = control<Grid>(staff_sheet, "dw_2");
        Grid& work = control<Grid>(staff_sheet, "dw_1");
        find_between(staff_sheet, from, to);
        ASSERT_EQ(staff.row_count(), 4);
        // Picking a person lists that person's work, so the sums must be gathered one by one. A
        // commission stored without a name would be missing here and break the match with the
        // business figures.
        for (int person = 1; person <= staff.row_count(); ++person) {
            click_cell(staff, person, "rrxm");
            owed += work.sum("tcje").decimal();
            paid += work.sum("ytcje").decimal();
        }
        Window& business_sheet = open_sheet("m_tjcx_jytj");
        Grid& figures = control<Grid>(business_sheet, "dw_1");
        find_between(business_sheet, from, to);
        EXPECT_EQ(figures.item(2, "je").decimal().to_string(), paid.to_string());
        EXPECT_EQ(figures.item(3, "je").decimal().to_string(), owed.to_string());
    }
}

}  // namespace
}  // namespace perivane::test
