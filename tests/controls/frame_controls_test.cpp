// The objects that dress the frame's status bar and toolbar.

#include "contracts/status_bar.h"
#include "harness/shop_test.h"

namespace perivane::test {
namespace {

using FrameControlsTest = ShopTest;

TEST_F(FrameControlsTest, OnlyAFrameHasAStatusBarAndAToolbar) {
    log_in();
    const auto finder = create_object<StatusBarFinder>("nvo_pbwindow");
    EXPECT_EQ(finder->of_getstatusbar(main_frame()), &main_frame()->status_bar());

    std::unique_ptr<ToolbarTuner>& tuner = globals().guo_toolbarutil;
    // Watches the present tuner without owning it: once f_create_toolbarutil has put another in
    // the global, the old one is destroyed and this reference turns empty.
    const Ref<ToolbarTuner> former = tuner.get();
    ASSERT_TRUE(former && f_create_toolbarutil(tuner));
    EXPECT_FALSE(former);

    for (Window* other : {&open_sheet("m_fwxm"), static_cast<Window*>(nullptr)}) {
        SCOPED_TRACE(other ? "a sheet" : "no window");
        EXPECT_EQ(finder->of_getstatusbar(other), nullptr);
        EXPECT_FALSE(tuner->of_inittoolbar(other, 24));
    }
    // No toolbar has been accepted by this tuner, so the calls have nothing to act on and the
    // frame keeps its texts.
    tuner->of_settoolbarfont("宋体", -20, "");
    tuner->of_toolbarshowtext(false);
    EXPECT_TRUE(main_frame()->toolbar().look().texts);
}

TEST_F(FrameControlsTest, TheToolbarShowsTextsOrLargerPictures) {
    log_in();
    const QToolButton& button = *main_frame()->toolbar().buttons().front();
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(button.font().pixelSize(), 12);
    EXPECT_TRUE(main_frame()->toolbar().look().separators);

    ToolbarTuner& tuner = *globals().guo_toolbarutil;
    ASSERT_TRUE(tuner.of_inittoolbar(main_frame(), 24));
    // The minus sign marks a height in pixels. The sample text sets the button's width: six
    // characters of 16 pixels need 96, so the button must be wider than that.
    tuner.of_settoolbarfont("宋体", -16, "六个字那么宽");
    tuner.of_toolbarshowtext(true);
    EXPECT_EQ(button.font().pixelSize(), 16);
    EXPECT_GT(button.width(), 6 * 16);
    EXPECT_EQ(button.iconSize().width(), 16);

    // Without texts the pictures grow from 16 to the 24 given to of_inittoolbar.
    tuner.of_toolbarshowtext(false);
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(button.iconSize().width(), 24);
}

TEST(ProgressBarTest, AnswersWithWhatWasBeforeAndStaysInItsRange) {
    const auto bar = create_object<ProgressBar>("uo_comctl_progressbar");
    // The former range comes back packed in one number, the high limit in the upper 16 bits and
    // the low one in the lower: 0 to 100 gives 6553600.
    EXPECT_EQ(bar->of_setrange(10, 20), 100 << 16);
    std::int16_t low = 0;
    std::int16_t high = 0;
    bar->of_getrange(low, high);
    EXPECT_EQ(std::pair(int{low}, int{high}), std::pair(10, 20));

    EXPECT_EQ(bar->of_setstep(4), 10);
    EXPECT_EQ(bar->of_setpos(16), 10);
    EXPECT_EQ(bar->of_stepit(), 16);
    // Answers 20, then steps past the end: 24 is 4 beyond the high limit and wraps round to 14,
    // the answer of the next call.
    EXPECT_EQ(bar->of_stepit(), 20);
    // Adding the largest int must stop at 20 instead of overflowing, as the next answer shows; -5
    // is likewise raised to 10.
    EXPECT_EQ(bar->of_deltapos(std::numeric_limits<int>::max()), 14);
    EXPECT_EQ(bar->of_setpos(-5), 20);
    EXPECT_EQ(bar->of_getpos(), 10);
}

}  // namespace
}  // namespace perivane::test
