// Every booking keeps its date, in each window that stores one.

#include "harness/front_desk_test.h"
#include "harness/search_sheets.h"

namespace perivane::test {
namespace {

using BookingRules = FrontDeskTest;

// Each booking is tried twice in the same window: first with its date emptied, which must bring
// the box and store nothing, then with 4 March, which must store it.
TEST_F(BookingRules, AnEmptiedDateStopsEverySaveThatMovesMoney) {
    // Selecting everything before typing makes the number replace whatever the field held. The two
    // Enters finish the lookup, after which the booking window named in the table is expected to
    // be open.
    const auto card_lookup = [](const QString& menu_item, const QString& number) {
        choose_menu(menu_item);
        click(control<QWidget>(window("w_card_op"), "sle_1"));
        press(Qt::Key_A, Qt::ControlModifier);
        type_text(number + "\n\n");
    };
    // Clicking the first card found makes it the current one. The three grids of this sheet each
    // have their own date and their own save button, hence three entries for w_card_wh below.
    const auto picked_card = [](const QString& grid) -> Grid& {
        Window& sheet = open_sheet("m_cardinfom");
        find(sheet);
        click_cell(control<Grid>(sheet, "dw_1"), 1, "xm");
        return control<Grid>(sheet, grid);
    };
    const struct {
        const char* window;
        std::function<Grid&()> reach;  // the first row is the booking
        const char* date;
        const char* heading;
        const char* typed_date;  // 4 March, as the field takes it
        const char* button;
        const char* stored;  // what the window then says
        int dated;           // the records that the save dates
    } bookings[] = {
        {"w_belkor_vipsf",
         [&]() -> Grid& {
             card_lookup("m_vipcardmony", "1001");
             return grid_of("w_belkor_vipsf", "dw_1");
         },
         "sfrq", "收费日期", "20240304", "cb_1", "收费成功", 1},
        {"w_belkor_ptsf",
         []() -> Grid& {
             open_sheet("m_ptkhsf");
             return grid_of("w_belkor_ptsf", "dw_1");
         },
         "sfrq", "收费日期", "20240304", "cb_1", "收费成功", 1},
        {"w_card_fk",
         []() -> Grid& {
             open_sheet("m_madecard");
             type_text("300");
             return grid_of("w_card_fk", "dw_2");
         },
         "jkrq", "发卡日期", "20240304", "cb_1", "发卡成功!\r\n卡号：300", 2},
        {"w_card_cz",
         [&]() -> Grid& {
             card_lookup("m_addmony", "1002");
             return grid_of("w_card_cz", "dw_2");
         },
         "jkrq", "充值日期", "20240304", "cb_1", "充值成功", 1},
        {"w_card_wh", [&]() -> Grid& { return picked_card("dw_1"); }, "jkrq", "发卡日期", "2024-03-04", "cb_1",
         "成功保存", 1},
        {"w_card_wh", [&]() -> Grid& { return picked_card("dw_2"); }, "czrq", "充值日期", "2024-03-04", "cb_3",
         "成功保存", 1},
        {"w_card_wh", [&]() -> Grid& { return picked_card("dw_3"); }, "sfrq", "收费日期", "2024-03-04", "cb_6",
         "成功保存", 1},
        {"w_ptsf_wh",
         []() -> Grid& {
             Window& sheet = open_sheet("m_sfxxwh");
             find(sheet);
             return control<Grid>(sheet, "dw_1");
         },
         "sfrq", "收费日期", "2024-03-04", "cb_3", "成功保存", 1},
    };
    // Adds up the records of 4 March in all four tables, so one number serves every window.
    const auto dated_on_4_march = [this] {
        return rows(
                   "SELECT (SELECT count(*) FROM card WHERE jkrq = '2024-03-04 00:00:00')"
                   " + (SELECT count(*) FROM sfczjl WHERE czrq = '2024-03-04 00:00:00')"
                   " + (SELECT count(*) FROM sfsfgl WHERE sfrq = '2024-03-04 00:00:00')"
                   " + (SELECT count(*) FROM sfptsf WHERE sfrq = '2024-03-04 00:00:00')")
            .first()
            .toInt();
    };

    for (const auto& booking : bookings) {
        SCOPED_TRACE(booking.window + std::string(" ") + booking.date);
        // Has to come first, because it opens the window in which the next line looks for the
        // button.
        Grid& grid = booking.reach();
        QWidget& button = control<QWidget>(window(booking.window), booking.button);
        // Taken after the window is open and before anything is typed, so a difference later can
        // come only from the save.
        const QStringList before = books();
        const int dated = dated_on_4_march();

        overtype(grid, booking.date, "");
        // The box is announced before the click, since it comes up while the click is being
        // handled.
        expect_box("提示", QString(booking.heading).toStdString() + "：请输入日期，例如 2024-03-05。");
        click(button);
        verify();
        // The cursor must be back in the date's column. The typing below relies on that: it goes
        // straight to the field without another click.
        EXPECT_EQ(grid.current_column(), booking.date);
        EXPECT_EQ(books(), before);

        type_text(booking.typed_date);
        expect_box("提示", booking.stored);
        click(button);
        verify();
        // Compared with the count before, because earlier rounds have already left records of 4
        // March. Issuing a card adds 2, the card's jkrq and its first deposit's czrq; the other
        // saves add 1.
        EXPECT_EQ(dated_on_4_march(), dated + booking.dated);
    }
}

}  // namespace
}  // namespace perivane::test
