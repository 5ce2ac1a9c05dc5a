// The sheets that the frame opens by itself, and those that its menu opens.

#include "contracts/function_menus.h"
#include "frame_test.h"
#include "runtime/core/installation.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

constexpr auto staff_notice = "没有添加员工信息，请首先添加";
constexpr auto birthday_notice = "近期有过生日的客户";

class StartSheetsTest : public FrameTest {
protected:
    StartSheetsTest() { sql("INSERT INTO card (kh, xm, sr) VALUES ('1', '林雅芬', '1986-03-05 00:00:00')"); }
};

TEST_F(StartSheetsTest, TheLookupThenTheStaffThenTheBirthdays) {
    // An empty staff table brings the staff sheet and its notice. Boxes are matched in the order
    // in which they are queued, so the staff must come before the birthdays.
    sql("DELETE FROM dravenngzyy");
    expect_box("提示", staff_notice);
    expect_box("提示", birthday_notice);
    log_in();
    EXPECT_THAT(open_sheets(), ElementsAre("w_card_op", "w_dravenn_gzyy", "w_card_srts"));
    EXPECT_EQ(main_frame()->active_sheet()->class_name(), "w_card_srts");

    Window& lookup = window("w_card_op");
    EXPECT_EQ(lookup.tag(), "VIP客户如何收费");
    // The button brings the open lookup forward instead of opening another, and changes its tag,
    // which names its help page.
    click_toolbar("充值");
    EXPECT_EQ(main_frame()->active_sheet(), &lookup);
    EXPECT_EQ(lookup.tag(), "VIP卡中没钱了如何处理");
}

TEST_F(StartSheetsTest, EachComesOnlyForAnOperatorWhoCouldOpenIt) {
    sql("DELETE FROM dravenngzyy");
    // Items without their menus open nothing, and neither does the right to 充值, though that button
    // leads to the same lookup sheet. The next login has the menus without the items.
    log_in_with({"m_vipcardmony", "m_dravenn_gzyy", "m_stravel_srkh", "m_vipcardm", "m_addmony"});
    EXPECT_THAT(open_sheets(), ElementsAre());
    log_in_with({"m_belkor", "m_xtgl", "m_cx"});
    EXPECT_THAT(open_sheets(), ElementsAre());

    log_in_with({"m_belkor", "m_vipcardmony"});
    EXPECT_THAT(open_sheets(), ElementsAre("w_card_op"));
    expect_box("提示", staff_notice);
    log_in_with({"m_xtgl", "m_dravenn_gzyy"});
    EXPECT_THAT(open_sheets(), ElementsAre("w_dravenn_gzyy"));
    expect_box("提示", birthday_notice);
    log_in_with({"m_cx", "m_stravel_srkh"});
    EXPECT_THAT(open_sheets(), ElementsAre("w_card_srts"));
}

TEST_F(StartSheetsTest, ALookAheadOfNoDaysStillRemindsOfToday) {
    // The values carry their own quotes so that NULL can go in bare. With -3 the look-ahead ends
    // before today; a missing, empty, wordy or huge value still reminds.
    const std::pair<QString, bool> cases[] = {
        {"NULL", true}, {"'-3'", false}, {"''", true}, {"'一周'", true}, {"'9999999999'", true},
    };
    for (const auto& [look_ahead, is_near] : cases) {
        SCOPED_TRACE(look_ahead.toStdString());
        sql("UPDATE xtcs SET csz = " + look_ahead);
        if (is_near) expect_box("提示", birthday_notice);
        log_in_with({"m_cx", "m_stravel_srkh"});
        EXPECT_EQ(open_sheets().contains("w_card_srts"), is_near);
        verify();
    }
}

TEST_F(StartSheetsTest, ABirthdayCountThatFailsIsNoBirthday) {
    // The new table has no sr, so the count of birthdays fails. Nothing is queued, so a box would
    // be a failure too.
    sql("DROP TABLE card; CREATE TABLE card (kh)");
    log_in_with({"m_xtgl", "m_dravenn_gzyy", "m_cx", "m_stravel_srkh"});
    EXPECT_THAT(open_sheets(), ElementsAre());
}

TEST_F(FrameTest, EveryItemOpensItsSheetAndEachSheetHasItsHelpPage) {
    open_empty_frame();
    for (const FunctionMenu& menu : function_menus()) {
        for (const FunctionItem& item : menu.items) {
            SCOPED_TRACE(item.name);
            Window& sheet = open_sheet(item.name);
            EXPECT_EQ(sheet.class_name(), item.sheet);
            EXPECT_NE(find_file("help/" + sheet.tag() + ".htm"), "") << sheet.tag().toStdString();
            // Closing must succeed, and it leaves the frame without this sheet for the next item.
            EXPECT_TRUE(sheet.close_window());
        }
    }
}

}  // namespace
}  // namespace perivane::test
