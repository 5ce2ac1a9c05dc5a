// The tooltip object of the rights sheet.

#include "rights/tooltip.h"

#include <QApplication>

#include "rights/rights_test.h"
#include "runtime/core/countdown.h"
#include "runtime/drawing/fonts.h"

namespace perivane::test {
namespace {

using namespace std::chrono_literals;
using Tooltip = RightsTest;

// Tip windows are found by type, hidden ones included, so they can be counted before any tip is
// shown.
std::vector<QWidget*> tip_windows() {
    std::vector<QWidget*> tips;
    std::ranges::copy_if(QApplication::topLevelWidgets(), std::back_inserter(tips),
                         [](QWidget* widget) { return dynamic_cast<TipWindow*>(widget); });
    return tips;
}

TEST_F(Tooltip, ToolsAreNumberedAndARefusedOneUsesUpItsNumber) {
    const auto tooltip = create_object<rights::nvo_tooltip>("nvo_tooltip");
    StaticText label;
    EXPECT_EQ(tooltip->addtool(label, "一", ttf_subclass), 1);
    EXPECT_EQ(tooltip->addtool(label, "二", ttf_di_setitem), 2);

    // Number 3 is taken behind the object's back, so its next addtool is refused. The number
    // counts as used all the same, and the following tool gets 4.
    tooltip->hwndtt->add_tool(label, 3, "占用", 0);
    expect_box("Error", "Cannot register object in the toolwindow control!");
    EXPECT_EQ(tooltip->addtool(label, "三", 0), -1);
    EXPECT_EQ(tooltip->addtool(label, "四", 0), 4);
}

// Counting two bytes for a Chinese character and one for a letter, addtool keeps at most 79 and
// settiptext at most 254. So "a" with 127 characters, 255 bytes, loses a whole character and ends
// at 253.
TEST_F(Tooltip, LongTextsAreCutBetweenCharacters) {
    rights::nvo_tooltip tooltip;
    StaticText label;
    const auto chinese = [](int count) { return QString("权").repeated(count); };
    const auto shown = [&](int uid) {
        // Tracking puts the tip up at once, so the text can be read from its card without waiting
        // for the pointer to rest.
        tooltip.settrack(label, uid, true);
        return tooltip.hwndtt->card().text;
    };

    EXPECT_EQ(shown(tooltip.addtool(label, chinese(40), ttf_track)), chinese(39));
    EXPECT_EQ(shown(tooltip.addtool(label, "a" + chinese(40), ttf_track)), "a" + chinese(39));
    tooltip.settiptext(label, 1, chinese(128));
    EXPECT_EQ(shown(1), chinese(127));
    tooltip.settiptext(label, 1, "a" + chinese(127));
    EXPECT_EQ(shown(1), "a" + chinese(126));
}

TEST_F(Tooltip, ATrackingTipStandsWhereItIsPutAndAToolCoversTheAreaItIsGiven) {
    rights::nvo_tooltip tooltip;
    StaticText label;
    label.resize(200, 40);
    label.show();
    label.activateWindow();
    settle();
    const TipWindow& tip = *tooltip.hwndtt;

    const int tracked = tooltip.addtool(label, "余额不足", ttf_track | ttf_absolute);
    const QFont large = make_font("Arial", 14);
    tooltip.setfont(large);
    tooltip.settipposition(300, 200);
    tooltip.settrack(label, tracked, true);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.pos(), QPoint(300, 200));
    EXPECT_EQ(tip.card().font, large);
    // A tip that is already up must move at once, without a new settrack.
    tooltip.settipposition(320, 210);
    EXPECT_EQ(tip.pos(), QPoint(320, 210));
    tooltip.settrack(label, tracked, false);
    EXPECT_FALSE(tip.isVisible());

    // With the clock held, time moves only through pass_time. It has to be released at the end, or
    // later waits would hang on it.
    hold_time(true);
    const int hovered = tooltip.addtool(label, "卡号", 0);
    // The tool now covers only the left 50 pixels of a label 200 wide, so x = 120 is outside and x
    // = 20 inside.
    tooltip.updatetiprect(label, hovered, 0, 0, 50, 40);
    tooltip.relaymsg(label, {120, 20});
    // Small steps up to a minute catch a tip that would show only briefly, as the loop ends the
    // moment one is visible.
    for (auto waited = 0ms; waited < 1min && !tip.isVisible(); ++waited) pass_time(1ms);
    EXPECT_FALSE(tip.isVisible()) << "outside the tool's new area";
    tooltip.relaymsg(label, {20, 20});
    pass_time(TipWindow::rest_time);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.card().text, "卡号");
    hold_time(false);
}

TEST_F(Tooltip, TheRightsSheetHasOneTipWindowWhileItIsOpen) {
    log_in();
    // Counted after logging in, so that tip windows which do not belong to the sheet drop out of
    // the comparison.
    const std::size_t before = tip_windows().size();
    open_sheet("m_quolvet");
    EXPECT_EQ(tip_windows().size(), before + 1);
    EXPECT_TRUE(std::ranges::none_of(tip_windows(), &QWidget::isVisible));
    click_toolbar("关闭窗口");
    EXPECT_EQ(tip_windows().size(), before);
}

}  // namespace
}  // namespace perivane::test
