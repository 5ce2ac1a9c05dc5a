// The sheet that issues cards.

#include "cards/bookings.h"
#include "harness/front_desk_test.h"
#include "harness/search_sheets.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

// The twelve fields of an untouched form joined by bars: only the card type, today's date and the
// way the commission is settled are filled in.
constexpr auto blank_form = "|次卡|||||||2024-03-05|||月底一次结清";

class IssueSheet : public FrontDeskTest {
protected:
    void expect_issued(const std::string& kh) { expect_box("提示", "发卡成功!\r\n卡号：" + kh); }
    // Without a cause the box must end after the standard sentence, so a cause shown needlessly
    // fails the test too.
    void expect_refusal(const std::string& cause = {}) {
        expect_box("警告", "发卡失败! ,请检查输入的卡号是不是已经存在" + (cause.empty() ? "" : "\r\n" + cause));
    }
    /// A failure that the card number has no part in tells its cause below.
    void expect_failure_of_disk_or_lock() {
        // The expression has to match the whole text. ".+" asks for some cause below the sentence
        // but leaves its wording open.
        expect_box("警告", testing::MatchesRegex("发卡失败! ,请检查输入的卡号是不是已经存在\r\n.+"));
    }

    /// Card 300, a count card with 200 in money and 10 uses. The cursor stays in the uses.
    static void type_card() { type_text("300\n\n孙美玲\n\n\n\n200\n10"); }
    void save_by_toolbar(const std::string& kh = "300") {
        expect_issued(kh);
        click_toolbar("存储");
    }
    QStringList deposits(const QString& kh = "300") {
        // Ordered by bh, so a card's opening deposit comes before its later bookings.
        return rows("SELECT date(czrq), je, cs, bz FROM sfczjl WHERE kh = '" + kh + "' ORDER BY bh");
    }

    // Has to stay the first member: the sheet is opened here, and the three lines below look up
    // controls that exist only from then on. The references serve only while this sheet is open.
    Window& sheet = open_sheet("m_madecard");
    Grid& form = grid_of("w_card_fk", "dw_2");
    Grid& list = grid_of("w_card_fk", "dw_1");
    CommandButton& issue = button_of("w_card_fk", "cb_1");
};

TEST_F(IssueSheet, IssuesACardByKeyboardAndStartsTheNext) {
    EXPECT_EQ(shown_row(form, 1), blank_form);
    expect_issued("300");
    // Each Enter moves to the next field, and the empty line after 300 keeps the card type. "王"
    // and "已" are completed to a full choice, and the last Enter issues the card.
    type_text("300\n\n孙美玲\n19880612\n13800138004\n330106198806120046\n200\n10\n20240304\n王\n12.5\n已\n\n");

    EXPECT_THAT(rows("SELECT * FROM card WHERE kh = '300'"),
                ElementsAre("300|孙美玲|1988-06-12 00:00:00|13800138004|330106198806120046|200|10|次卡|"
                            "2024-03-04 00:00:00|王丽华|12.5|已立即结清"));
    // The deposit carries the issue date typed on the form, not today's.
    EXPECT_THAT(deposits(), ElementsAre("2024-03-04|200|10|发卡"));
    EXPECT_EQ(shown_row(form, 1), blank_form);
    EXPECT_EQ(column_of(list, "kh"), "300");

    expect_issued("301");
    type_text("301\n打\n\n\n\n\n500");
    click_toolbar("添加");
    // A number of uses left empty is stored as null, not as 0.
    EXPECT_EQ(balance("301"), "500|null");
    EXPECT_THAT(deposits("301"), ElementsAre("2024-03-05|500|null|发卡"));
    EXPECT_EQ(shown_row(form, 1), blank_form);
}

TEST_F(IssueSheet, ACommissionNeedsTheIssuerWhoEarnsIt) {
    type_card();
    // The cursor stands in the uses, so three Enters pass the date and the issuer and reach the
    // commission.
    type_text("\n\n\n12.5");
    expect_box("提示", "提成金额：请先填写发卡人。");
    click(issue);
    verify();
    EXPECT_EQ(form.current_column(), "jkr");
    EXPECT_THAT(rows("SELECT kh FROM card WHERE kh = '300'"), testing::IsEmpty());

    expect_issued("300");
    // Needs no click, because the refusal has put the cursor in the issuer's field.
    type_text("王");
    click(issue);
    EXPECT_THAT(rows("SELECT jkr, tcje FROM card WHERE kh = '300'"), ElementsAre("王丽华|12.5"));
}

TEST_F(IssueSheet, TheListNarrowsToTheNumbersThatBeginWithWhatIsTyped) {
    sql("INSERT INTO card (kh) VALUES ('0100'), ('A%''1')");
    // The list was filled when the sheet opened, so it has to be read again to show the new cards.
    list.retrieve();
    EXPECT_EQ(column_of(list, "kh"), "0100 1001 1002 1003 A%'1");
    type_text("100");
    EXPECT_EQ(column_of(list, "kh"), "1001 1002 1003");
    // % and ' are ordinary characters in the search: no number begins with %, so the list is
    // empty. Capitals do not matter, so a%' finds A%'1.
    overtype(form, "kh", "%");
    EXPECT_EQ(list.row_count(), 0);
    overtype(form, "kh", "a%'");
    type_text("\n\n1");  // another field narrows nothing
    EXPECT_EQ(column_of(list, "kh"), "A%'1");
}

TEST_F(IssueSheet, ACardThatIsRefusedStaysOnTheForm) {
    const QStringList before = books();
    // The number is named as the cause only where it is one, an empty one as empty, and the cursor waits in the field
    // at fault.
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"", "", ""},
        {"1001", "孙美玲", ""},
        {"300", "一二三四五六七八九十一", "数据不符合要求（姓名最多10个字）"},
    };
    for (const auto& [kh, xm, cause] : cases) {
        SCOPED_TRACE(std::string(kh) + " " + xm);
        // Each case is refused twice, by the button and by the toolbar, and the box has to be
        // announced anew for each. The number is copied into a string so that it can be tested for
        // being empty.
        const auto expect_box_of_this_case = [&, kh = std::string(kh)] {
            if (kh.empty()) return expect_box("警告", "发卡失败! ,卡号是空的，请输入卡号");
            expect_refusal(cause);
        };
        overtype(form, "kh", kh);
        overtype(form, "xm", xm);
        expect_box_of_this_case();
        click(issue);
        EXPECT_TRUE(form.has_focus());
        EXPECT_EQ(form.current_column(), cause.empty() ? "kh" : "xm");
        expect_box_of_this_case();
        click_toolbar("添加");
        EXPECT_EQ(form.item(1, "xm").text(), xm);
    }
    overtype(form, "xm", "孙美玲");
    overtype(form, "je", "12.5");
    expect_box("提示", "存入金额：请输入整数。");
    click(issue);
    // Compares the books once for all refusals above, so none of them may have left a row behind.
    EXPECT_EQ(books(), before);
}

TEST_F(IssueSheet, AfterFailuresTheCardIsStoredExactlyOnce) {
    type_card();
    // Lets each of these statements fail in turn. The card and its deposit belong together, so a
    // failure in one must undo what the others have written.
    expect_nothing_stored_by_failures({"INSERT card", "INSERT sfczjl", "UPDATE card"}, [&](const QString&) {
        expect_failure_of_disk_or_lock();
        click(issue);
    });
    expect_issued("300");
    // Clicks again and again with a single success announced; the one deposit below shows that the
    // repeats booked nothing.
    hammer(issue);
    EXPECT_EQ(balance("300"), "200|10");
    EXPECT_THAT(deposits(), ElementsAre("2024-03-05|200|10|发卡"));
}

TEST_F(IssueSheet, SavingAStoredCardAgainCorrectsItsOpeningDepositAndKeepsLaterBookings) {
    type_card();
    save_by_toolbar();
    click_toolbar("存储");  // nothing has changed, so no box
    // After the top-up and one use the balance is 200 + 50 = 250 in money and 10 + 5 - 1 = 14
    // uses. Changing only the phone number must leave both alone.
    ASSERT_TRUE(cards::top_up(database(), {"300", QDate(2024, 3, 5), 50, 5}));
    sql("UPDATE card SET cs = cs - 1 WHERE kh = '300'; INSERT INTO sfsfgl (kh, cs) VALUES ('300', 1)");

    overtype(form, "lxdh", "123");
    save_by_toolbar();
    EXPECT_EQ(balance("300"), "250|14");

    // The form holds the opening deposit, not the balance, so only the difference is booked: 260 -
    // 200 adds 60 to 250 and makes 310, and 8 - 10 takes 2 from 14 and makes 12. The later top-up
    // keeps its own row.
    overtype(form, "je", "260");
    overtype(form, "cs", "8");
    overtype(form, "jkrq", "20240301");
    expect_nothing_stored_by_failures({"UPDATE card", "UPDATE sfczjl"}, [&](const QString&) {
        expect_failure_of_disk_or_lock();
        click(issue);
    });
    expect_issued("300");
    click(issue);
    EXPECT_THAT(rows("SELECT kh, lxdh, je, cs FROM card WHERE kh LIKE '3%'"), ElementsAre("300|123|310|12"));
    EXPECT_THAT(deposits(), ElementsAre("2024-03-01|260|8|发卡", "2024-03-05|50|5|充值"));
}

TEST_F(IssueSheet, TheNextCardCannotBeTypedOverAStoredOne) {
    type_card();
    save_by_toolbar();
    EXPECT_FALSE(form.set_column("kh"));

    // The stored card has no unsaved changes, so this only clears the form for the next number and
    // issues nothing.
    click_toolbar("添加");
    type_text("301");
    save_by_toolbar("301");
    EXPECT_EQ(balance("300"), "200|10");
}

TEST_F(IssueSheet, ACorrectionStartsFromTheDepositAsItIsStored) {
    type_card();
    save_by_toolbar();
    // Changes the card and its deposit behind the open form, which still shows 200 and 10. The
    // correction to 300 must count from the stored 250: 250 + 50 = 300, where counting from 200
    // would give 350. The uses were not edited, so the stored 12 stays.
    sql("UPDATE card SET je = 250, cs = 12 WHERE kh = '300'; UPDATE sfczjl SET je = 250, cs = 12 WHERE kh = '300'");
    overtype(form, "je", "300");
    save_by_toolbar();
    EXPECT_EQ(balance("300"), "300|12");
    EXPECT_THAT(deposits(), ElementsAre("2024-03-05|300|12|发卡"));
}

TEST_F(IssueSheet, ClosingAsksOnlyForAFormWithANumberAndStaysWhenTheSaveFails) {
    type_text("1001");
    expect_question(QMessageBox::Cancel);
    EXPECT_FALSE(sheet.close_window());
    // Number 1001 is already taken, so the save asked for on closing is refused and the sheet
    // stays open.
    expect_question(QMessageBox::Yes);
    expect_refusal();
    EXPECT_FALSE(sheet.close_window());

    overtype(form, "kh", "300");
    expect_question(QMessageBox::Yes);
    expect_issued("300");
    EXPECT_TRUE(sheet.close_window());
    // A card issued without money or uses still gets its opening deposit row, with both amounts
    // null.
    EXPECT_THAT(deposits(), ElementsAre("2024-03-05|null|null|发卡"));

    Window& again = open_sheet("m_madecard");
    // A name without a card number is not worth a question, so the sheet closes at once.
    type_text("\n\n孙美玲");
    EXPECT_TRUE(again.close_window());
}

}  // namespace
}  // namespace perivane::test
