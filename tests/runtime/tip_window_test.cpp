// When a tip comes and goes, and where it stands.

#include "runtime/windows/tip_window.h"

#include <QTest>

#include "harness/failure_texts.h"
#include "harness/input.h"
#include "runtime/core/countdown.h"

#include <gtest/gtest.h>

namespace perivane::test {
namespace {

using namespace std::chrono_literals;

// Runs one tip over a 75 by 23 control on a held clock, so that waits are counted off by
// pass_time() and not slept through. The constructor holds the time before the control is shown,
// and the destructor lets it go again. The tests move the pointer by relay calls or by mouse moves
// on the control's window, then ask comes() or stays_away() what followed.
class Tips : public testing::Test {
protected:
    Tips() {
        hold_time(true);
        control.setGeometry(300, 200, 75, 23);
        control.show();
        control.activateWindow();
        settle();
    }

    ~Tips() override { hold_time(false); }

    /// When the pointer has rested its time, and not before.
    bool comes() {
        pass_time(TipWindow::rest_time - 1ms);
        if (tip.isVisible()) return false;
        pass_time(1ms);
        return tip.isVisible();
    }
    /// Not for a moment in a minute.
    bool stays_away() {
        // Steps of one millisecond catch a tip that flashes up and goes again; a single jump of a
        // minute would see only how it ended.
        for (auto waited = 0ms; waited < 1min; ++waited) {
            pass_time(1ms);
            if (tip.isVisible()) return false;
        }
        return true;
    }

    QWidget control;
    TipWindow tip;
};

TEST_F(Tips, ComesAfterARestAndGoesOnLeavingOrAPress) {
    ASSERT_TRUE(tip.add_tool(control, 1, "查找 & 打印", 0));
    EXPECT_FALSE(tip.add_tool(control, 1, "again", 0));
    control.resize(200, 23);

    tip.relay_move(control, {10, 10});
    EXPECT_FALSE(tip.isVisible());
    ASSERT_TRUE(comes());
    EXPECT_EQ(tip.card().text, "查找 & 打印");
    EXPECT_GT(tip.y(), control.mapToGlobal(QPoint(10, 10)).y());

    // The tool kept the area it was added with, columns 0 to 74, so 75 lies just outside although
    // the control is now 200 wide.
    tip.relay_move(control, {75, 10});
    EXPECT_FALSE(tip.isVisible()) << "the tool does not grow with its control";

    tip.set_tool_area(control, 1, control.rect());
    tip.relay_move(control, {150, 10});
    ASSERT_TRUE(comes());
    click(control);
    tip.relay_move(control, {151, 10});
    EXPECT_TRUE(stays_away());
}

TEST_F(Tips, ASubclassedToolNeedsNoRelayAndAnEmptyTextShowsNothing) {
    tip.add_tool(control, 1, "", ttf_subclass | ttf_centertip);
    QTest::mouseMove(control.windowHandle(), {5, 5});
    EXPECT_TRUE(stays_away());

    tip.set_tool_text(control, 1, "充值");
    QTest::mouseMove(control.windowHandle(), {500, 5});
    QTest::mouseMove(control.windowHandle(), {6, 5});
    ASSERT_TRUE(comes());
    EXPECT_NEAR(tip.geometry().center().x(), control.geometry().center().x(), 1);
    // QRect::bottom() is top + height - 1, here 200 + 23 - 1 = 222, so the tip starts at 223, the
    // first row below the control.
    EXPECT_EQ(tip.y(), control.geometry().bottom() + 1);
    pass_time(TipWindow::reading_time - 1ms);
    EXPECT_TRUE(tip.isVisible());
    pass_time(1ms);
    EXPECT_FALSE(tip.isVisible()) << "it has had its time to be read";

    QTest::mouseMove(control.windowHandle(), {500, 5});
    QTest::mouseMove(control.windowHandle(), {6, 5});
    ASSERT_TRUE(comes());
    control.hide();
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(Tips, ATrackingTipStandsWhereItIsPut) {
    tip.add_tool(control, 1, "kept on the screen", ttf_track);
    tip.add_tool(control, 2, "exact", ttf_track | ttf_absolute);
    tip.set_track_position({1360, 20});

    tip.track(control, 1, true);
    // At 1360 the tip would run past column 1365, so it is moved left until that is its last
    // column; the absolute tool below stays at 1360.
    EXPECT_EQ(tip.geometry().topRight(), QPoint(1365, 20));
    tip.track(control, 2, true);
    EXPECT_EQ(tip.pos(), QPoint(1360, 20));
    tip.set_track_position({10, 30});
    EXPECT_EQ(tip.pos(), QPoint(10, 30));

    // Tool 2 is the one showing, so ending tool 1 changes nothing, and a press does not end a
    // tracking tip either.
    tip.track(control, 1, false);
    tip.relay_press();
    EXPECT_TRUE(tip.isVisible());
    tip.track(control, 2, false);
    EXPECT_FALSE(tip.isVisible());
}

}  // namespace
}  // namespace perivane::test
