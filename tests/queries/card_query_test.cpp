// The card query, and with it the search and the pick that card maintenance shares.

#include "harness/sample_shop.h"
#include "harness/search_sheets.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

class CardQuery : public ShopTest {
protected:
    Window& open_with_more_cards() {
        sql(sample_shop);
        // These cards bring the edge cases: a quote in a name, a missing and a negative amount, a
        // birthday on 29 February, missing dates, and issue times at the last second of one day
        // and the first of the next.
        sql(R"(INSERT INTO card (kh, xm, sr, je, jkrq, jkr) VALUES
            ('0077', 'O''Neil', '1980-12-25 00:00:00', NULL, '2024-03-01 23:59:59', '王丽华'),
            ('2100', '林小寒', '1991-01-05 00:00:00', -92, '2024-03-02 00:00:00', '小李'),
            ('2200', '闰生', '1992-02-29 00:00:00', 0, NULL, NULL), ('2300', NULL, NULL, 0, NULL, NULL))");
        log_in();
        return open_sheet("m_cardinfo");
    }

    QString numbers_found() {
        find(sheet);
        return column_of(cards, "kh");
    }

    // Members are initialised in the order they are declared, so this one must stay first: it
    // fills the database, logs in and opens the sheet in which the grids below are looked up.
    Window& sheet = open_with_more_cards();
    Grid& cards = control<Grid>(sheet, "dw_1");
    Grid& deposits = control<Grid>(sheet, "dw_2");
    Grid& charges = control<Grid>(sheet, "dw_3");
};

TEST_F(CardQuery, OpensEmptyAndListsEveryCardWithItsTotal) {
    EXPECT_EQ(cards.row_count(), 0);
    EXPECT_EQ(result_line(sheet), "");
    EXPECT_TRUE(control<Control>(sheet, "sle_1").has_focus());

    EXPECT_EQ(numbers_found(), "0077 1001 1002 1003 2100 2200 2300");
    EXPECT_EQ(shown_row(cards, 2),
              "1001|林雅芬|1986-03-20|13800138001|33010619860320002X|1092|0|打折卡|2024-01-08|张师傅|50.00|已立即结清");
    // Row 0 is the totals line. The missing amount of 0077 does not spoil the sum, and the -92 of
    // 2100 lowers it.
    EXPECT_EQ(shown_row(cards, 0), "3300");
    EXPECT_EQ(result_line(sheet), "共找到 7 张卡片");

    enter(sheet, "sle_1", "9");
    EXPECT_EQ(numbers_found(), "");
    EXPECT_EQ(result_line(sheet), "没有找到符合条件的卡片");
}

TEST_F(CardQuery, EveryGivenCriterionMustHoldAndNoneOutlastsItsSearch) {
    struct Case {
        std::map<QString, QString> typed;
        QString found;
    };
    // Numbers and names match anywhere in the text, after outer blanks are dropped, so " 100 "
    // also finds 2100. Birthdays compare month and day: 20 December to 10 January runs across the
    // new year, and 28 February 2023 includes the card born on the 29th. A birthday's to date
    // alone restricts nothing. For days of issue em_4 is the first day and em_3 the last, each
    // works alone, and cards without a date drop out.
    const std::vector<Case> cases{
        {{{"sle_1", " 100 "}}, "1001 1002 1003 2100"},
        {{{"sle_1", "100"}, {"sle_2", "林"}}, "1001 2100"},
        {{{"sle_1", "2_0"}, {"sle_2", "  "}}, "2100 2200 2300"},
        {{{"sle_2", "o'n"}}, "0077"},
        {{{"sle_1", "' OR 1=1 --"}}, ""},
        // Birthdays
        {{{"em_1", "20240320"}, {"em_2", "20240402"}}, "1001 1003"},
        {{{"em_1", "20241220"}, {"em_2", "20250110"}}, "0077 2100"},
        {{{"em_1", "20230228"}, {"em_2", "20230228"}}, "2200"},
        {{{"em_1", "20240402"}, {"em_2", "20240320"}}, ""},
        {{{"sle_1", "2"}, {"em_2", "20240101"}}, "1002 2100 2200 2300"},
        // Days of issue
        {{{"em_4", "20240302"}}, "1003 2100"},
        {{{"em_3", "20240301"}}, "0077 1001 1002"},
        {{{"em_4", "20240301"}, {"em_3", "20240301"}}, "0077 1002"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.typed));
        for (const auto& [field, text] : each.typed) enter(sheet, field, text);
        EXPECT_EQ(numbers_found(), each.found);
        // Emptying the fields lets the next case show whether a criterion of this one is still in
        // force.
        for (const auto& [field, text] : each.typed) enter(sheet, field, "");
    }
}

TEST_F(CardQuery, ABirthdayWithoutAToDateLooksAhead) {
    enter(sheet, "em_1", "20241225");
    // The global is the number of days to look ahead: 11 days from 25 December reach the birthday
    // on 5 January, 10 stop a day short. Without a value only the day itself counts.
    globals().g_i_srjg = 11;
    EXPECT_EQ(numbers_found(), "0077 2100");
    globals().g_i_srjg = 10;
    EXPECT_EQ(numbers_found(), "0077");
    globals().g_i_srjg.reset();
    EXPECT_EQ(numbers_found(), "0077");
}

TEST_F(CardQuery, APeriodIsSearchedWithoutReadingEveryCard) {
    for (const auto& [field, day] : {std::pair{"em_1", "20240301"}, {"em_1", "20241231"}, {"em_4", "20240301"}}) {
        enter(sheet, field, day);
        find(sheet);
        // After a search the definition holds the select that was run. SQLite's plan says SCAN
        // where it walks through a whole table or index instead of seeking in it.
        EXPECT_THAT(rows("EXPLAIN QUERY PLAN " + cards.definition().select).filter("SCAN"), testing::IsEmpty()) << day;
        enter(sheet, field, "");
    }
}

TEST_F(CardQuery, TheIssuerIsPickedFromAllStaff) {
    auto& issuer = control<DropDownListBox>(sheet, "ddplb_1");
    EXPECT_EQ(issuer.count(), 4);
    issuer.set_focus();
    for (int item = 1; item <= 3; ++item) press(Qt::Key_Down);
    EXPECT_EQ(issuer.text(), "王丽华");
    EXPECT_EQ(numbers_found(), "0077 1003");
}

TEST_F(CardQuery, APickedCardsRecordsStayUntilTheNextPick) {
    find(sheet);
    click_cell(cards, 3, "xm");
    click_cell(cards, 2, "xm");
    // Typing into the picked row must change nothing, as this list is only for looking up.
    type_text("x\t");
    EXPECT_FALSE(cards.has_changes());
    EXPECT_TRUE(cards.is_selected(2) && !cards.is_selected(3));
    EXPECT_EQ(column_of(deposits, "je"), "500 1000");
    EXPECT_EQ(column_of(charges, "fwxm"), "剪发 烫发");

    // The second click on the heading reverses the order, largest amount first. Card 1001 is in
    // row 2 again, yet it is no longer selected.
    click_cell(cards, 0, "je_t");
    click_cell(cards, 0, "je_t");
    EXPECT_TRUE(column_of(cards, "kh").startsWith("1003 1001 1002"));
    EXPECT_FALSE(cards.is_selected(2));
    enter(sheet, "sle_1", "1002");
    find(sheet);
    // A new search replaces the cards but leaves the records of 1001 in place, until the space bar
    // picks 1002 below.
    EXPECT_EQ(column_of(deposits, "je"), "500 1000");

    type_text("\t");
    press(Qt::Key_Space);
    EXPECT_THAT(shown_rows(deposits), ElementsAre("2024-03-01|300|10|发卡"));
}

}  // namespace
}  // namespace perivane::test
