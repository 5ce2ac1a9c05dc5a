// The list of near birthdays.

#include "harness/front_desk_test.h"
#include "harness/search_sheets.h"
#include "runtime/core/clock.h"
#include "runtime/windows/edit_mask.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Sets the clock to 30 December with a look-ahead of 7 days, so the range reaches into January.
// The card 'in7' falls on its last day, 6 January, and 'in8' one day later. 'past' had its
// birthday yesterday, so the next is 364 days away, and 'none' has no birthday at all.
class BirthdaySheet : public ShopTest {
protected:
    BirthdaySheet() {
        set_clock(DateTime({2024, 12, 30}, {10, 0}));
        sql("UPDATE xtcs SET csz = '7'; INSERT INTO card (kh, je, sr) VALUES ('none', 0, NULL),"
            "('past', 0, '1980-12-29 00:00:00'), ('today', 100, '1980-12-30 00:00:00'),"
            "('in7', 0, '1990-01-06 00:00:00'), ('in8', 0, '1990-01-07 00:00:00')");
    }

    void log_in_to_reminder() {
        // The box has to be announced first, since it appears during the login that also opens the
        // list.
        expect_box("提示", "近期有过生日的客户");
        log_in();
    }
    // These helpers look up the control on each call, so they also work after the window has been
    // closed and opened again.
    static Grid& list() { return grid_of("w_card_srts", "dw_2"); }
    static QStringList listed() { return column_of(list(), "kh").split(' '); }
    static EditMask& days() { return control<EditMask>(window("w_card_srts"), "em_1"); }
    static void search(const QString& text) {
        days().set_text(text);
        click(button_of("w_card_srts", "cb_2"));
    }
};

TEST_F(BirthdaySheet, ListsFromTodayOnAndAcrossTheYearEnd) {
    log_in_to_reminder();
    EXPECT_EQ(days().text(), "7");
    EXPECT_THAT(listed(), UnorderedElementsAre("today", "in7"));
    search("8");
    EXPECT_THAT(listed(), UnorderedElementsAre("today", "in7", "in8"));
    // More days than a year has: each card with a birthday is listed once, and the one without
    // stays out.
    search("99999");
    EXPECT_THAT(listed(), UnorderedElementsAre("past", "today", "in7", "in8"));
}

TEST_F(BirthdaySheet, AnEmptyLookAheadRemindsOfTodayAsTheListOpenedByHandShows) {
    sql("UPDATE xtcs SET csz = NULL");
    log_in_to_reminder();
    // The first round sees the list that the login opened, the second the one opened from the
    // menu.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_EQ(days().text(), "");
        EXPECT_THAT(listed(), ElementsAre("today"));
        window("w_card_srts").close_window();
        open_sheet("m_stravel_srkh");
    }
}

TEST_F(BirthdaySheet, ASearchDropsEditsAndClosingStoresThem) {
    sql("UPDATE card SET jkrq = '2024-10-08 00:00:00'");
    log_in_to_reminder();
    search("0");
    overtype(list(), "lxdh", "5");
    // The second search raises no question, and the 5 typed before it is gone. Only the 123 typed
    // afterwards reaches the table.
    search("0");
    overtype(list(), "lxdh", "123");
    EXPECT_FALSE(list().set_column("kh"));
    expect_box("提示信息", "当前窗口中数据已经改变，是否存储?", QMessageBox::Yes);
    EXPECT_TRUE(window("w_card_srts").close_window());
    EXPECT_THAT(rows("SELECT lxdh, je FROM card WHERE kh = 'today'"), ElementsAre("123|100"));
}

// A cashier may hold this list as well: the balance moves only with a booking, and the issue date keeps the card's
// commission in the dated statistics.
TEST_F(BirthdaySheet, TheBalanceCanOnlyBeReadAndTheIssueDateNotEmptied) {
    sql("UPDATE card SET jkrq = '2024-10-08 00:00:00', cs = 3");
    log_in_to_reminder();
    search("0");
    for (const char* column : {"je", "cs"}) {
        EXPECT_FALSE(list().set_column(column)) << column;
        click_cell(list(), 1, column);  // the keys go nowhere, and never into the holder's name
        type_text("77");
        EXPECT_TRUE(list().accept_text());
        EXPECT_FALSE(list().has_changes()) << column;
    }
    // The sections count from 0, so 5 and 6 are the balance and the number of uses, both as they
    // were stored.
    EXPECT_EQ(shown_row(list(), 1).section('|', 5, 6), "100|3");

    overtype(list(), "xm", "林");
    // A valid name and an empty date are changed together. The save is refused as a whole: the
    // table stays as it was, while the name remains in the list for the next attempt.
    overtype(list(), "jkrq", "");
    const QStringList before = rows("SELECT * FROM card");
    expect_box("提示信息", "当前窗口中数据已经改变，是否存储?", QMessageBox::Yes);
    expect_box("提示", "发卡日期：请输入日期，例如 2024-03-05。");
    EXPECT_FALSE(window("w_card_srts").close_window());
    EXPECT_EQ(list().current_column(), "jkrq");
    EXPECT_EQ(rows("SELECT * FROM card"), before);
    EXPECT_EQ(shown_row(list(), 1).section('|', 1, 1), "林");

    // Typed without a click, because the refusal has left the cursor in the date.
    type_text("2024-10-09");
    expect_box("提示信息", "当前窗口中数据已经改变，是否存储?", QMessageBox::Yes);
    EXPECT_TRUE(window("w_card_srts").close_window());
    EXPECT_THAT(rows("SELECT xm, je, cs, jkrq FROM card WHERE kh = 'today'"),
                ElementsAre("林|100|3|2024-10-09 00:00:00"));
}

}  // namespace
}  // namespace perivane::test
