// Windows that close while a booking waits in its box. The booking ends as the box said, and nothing else runs.

#include "harness/front_desk_test.h"
#include "system/desk_work.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

class ClosingUnderABox : public FrontDeskTest {
protected:
    /// Presses the button and, while the box is up, closes the windows.
    void close_under_box(QWidget& button, const QStringList& window_names) {
        on_unexpected([&](QWidget& box) {
            for (const QString& name : window_names) EXPECT_TRUE(window(name).close_window()) << name.toStdString();
            box.close();
        });
        click(button);
        on_unexpected({});
        settle();
    }
};

TEST_F(ClosingUnderABox, AStoredTopUpStaysStoredOnce) {
    close_under_box(enter_top_up({"1001"}, 100), {"w_card_cz", "w_card_op"});
    EXPECT_EQ(find_window("w_card_cz"), nullptr);
    EXPECT_EQ(find_window("w_card_op"), nullptr);
    EXPECT_EQ(balance("1001"), "1192|0");
    EXPECT_THAT(rows("SELECT je FROM sfczjl WHERE kh = '1001' ORDER BY bh"), ElementsAre("1000", "500", "100"));
}

TEST_F(ClosingUnderABox, AFailedChargeLeavesNothingWhenTheFrameCloses) {
    QWidget& button = enter_card_charge({"1001"}, 30);
    const QStringList before = books();
    break_commits();
    close_under_box(button, {"w_belkor_vipsf", "w_main"});
    heal();
    EXPECT_EQ(find_window("w_main"), nullptr);
    EXPECT_EQ(books(), before);
}

}  // namespace
}  // namespace perivane::test
