// The frame: its status bar, its workspace and its closing.

#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionTitleBar>
#include <QTest>

#include "contracts/status_bar.h"
#include "contracts/user_events.h"
#include "frame/socket_data.h"
#include "frame_test.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The box that a sheet with unsaved edits puts up before it closes: in these tests Yes stores, No
// drops the edits and Cancel keeps the sheet open.
constexpr auto closing_question = "当前窗口中数据已经改变，是否存储?";

/// Scrolls the workspace to each of its ends, and expects to see that corner of the sheet there.
void expect_corners_in_reach(Window& sheet) {
    settle();
    // Scrolling moves the sheet's holder inside the viewport, so the holder's geometry can be
    // compared directly with the viewport's rectangle.
    const auto& workspace = *main_frame()->findChild<QMdiArea*>();
    const QWidget& outer = *sheet.parentWidget();
    // The far end comes first, so the workspace is left scrolled back to its start for whatever
    // the test does next.
    for (const bool far_end : {true, false}) {
        SCOPED_TRACE(far_end ? "far end" : "near end");
        for (QScrollBar* bar : {workspace.horizontalScrollBar(), workspace.verticalScrollBar()}) {
            // Both bars must show, so this suits only a sheet that overflows the workspace in
            // width and in height.
            EXPECT_TRUE(bar->isVisible());
            bar->triggerAction(far_end ? QScrollBar::SliderToMaximum : QScrollBar::SliderToMinimum);
        }
        settle();
        const QPoint corner = far_end ? outer.geometry().bottomRight() : outer.geometry().topLeft();
        EXPECT_TRUE(workspace.viewport()->rect().contains(corner)) << corner.x() << ", " << corner.y();
    }
}

TEST_F(FrameTest, TheOperatorAndTheProgressBarKeepToTheRightOfTheStatusBar) {
    Frame& frame = open_empty_frame();
    auto& field = control<SingleLineEdit>(frame.status_bar(), "iuo_czy");
    auto& progress = control<ProgressBar>(frame.status_bar(), "iuoprogressbar");
    EXPECT_EQ(field.text(), "当前操作员:" + globals().g_username);

    frame.showNormal();
    // 700 pixels make 3200 units across, which is 32 units to 7 pixels; the expected positions
    // below count from that right edge.
    frame.resize(700, 500);  // 3200 units
    settle();
    EXPECT_TRUE(field.isVisible() && progress.isVisible());
    // The field runs from 2516 to 3142, which leaves 58 units free at the right. The progress bar
    // runs from 2016 to 2516 and so ends exactly where the field begins.
    EXPECT_EQ(field.bounds(), (Bounds{3200 - 684, 8, 626, 72}));
    EXPECT_EQ(progress.bounds(), (Bounds{3200 - 1184, 8, 500, 88}));

    frame.trigger(events::ue_stepit);
    frame.trigger(events::ue_stepit);
    // Two steps make 20, so one step adds 10.
    EXPECT_EQ(progress.value(), 20);
    frame.trigger(events::user_resetp);
    EXPECT_EQ(progress.value(), 0);

    // This starts the program afresh under an account with a long name, so the field is looked up
    // again from the new frame instead of through the references above.
    log_in_with({});
    auto& widened = control<SingleLineEdit>(*main_frame(), "iuo_czy");
    EXPECT_GT(widened.width(), widened.fontMetrics().horizontalAdvance("当前操作员:欧阳司马诸葛上官"));
    EXPECT_TRUE(main_frame()->status_bar().rect().contains(widened.geometry()));
}

TEST_F(FrameTest, ASheetThatNoLibraryHasRegisteredIsAClearError) {
    Frame& frame = open_empty_frame();
    // The error has to carry the name that was asked for, and the failed opening must leave no
    // half-made sheet in the frame's list.
    EXPECT_THAT([&] { frame.open_sheet("w_nobody"); }, ThrowsMessage<ScriptError>(HasSubstr("w_nobody")));
    EXPECT_TRUE(open_sheets().isEmpty());
}

TEST_F(FrameTest, ChoosingAnOpenSheetBringsItBackWithItsEdits) {
    open_empty_frame();
    Window& services = open_sheet("m_fwxm");
    type_text("洗");
    services.parentWidget()->showMinimized();
    open_sheet("m_xtcs");

    // The addresses are compared: choosing the menu item again has to return the very same window,
    // not a second one of its class.
    EXPECT_EQ(&open_sheet("m_fwxm"), &services);
    click(control<QWidget>(services, "st_1"));  // takes no keys, so they stay where they were
    type_text("发\n");
    // "洗" was typed before the sheet was minimised and "发" after it came back. Only if the edit
    // and its cursor survived do they join into one row.
    EXPECT_THAT(shown_rows(control<Grid>(services, "dw_2")), ElementsAre("洗发"));
    EXPECT_THAT(open_sheets(), ElementsAre("w_dravenn_fwxx", "w_dravenn_cssz"));
}

TEST_F(FrameTest, MinimisingASheetHandsTheToolbarAndTheKeysToTheNext) {
    Frame& frame = open_empty_frame();
    Window& parameters = open_sheet("m_xtcs");
    open_sheet("m_fwxm").parentWidget()->showMinimized();
    settle();
    // The sheet opened first becomes active again, and the global grid has to follow it, or the
    // toolbar would go on working on the minimised sheet.
    EXPECT_EQ(frame.active_sheet(), &parameters);
    EXPECT_EQ(globals().g_datawindow->parent_window(), &parameters);
    press(Qt::Key_End);
    type_text("0\n");
    // End puts the cursor behind the 7 that is there, so the typed 0 makes 70; keys that still
    // went to the minimised sheet would leave the value alone.
    EXPECT_EQ(control<Grid>(parameters, "dw_2").item(1, "csz"), "70");
}

TEST_F(FrameTest, ALargeSheetCanBeScrolledToWhateverTheSheetsHaveBeenThrough) {
    open_empty_frame();
    Window& large = open_sheet("m_dravenn_gzyy");
    large.set_bounds({0, 0, 7000, 3400});
    // Kept to show that no change of state below, the sheet's own or its neighbour's, alters the
    // size to which it returns.
    const QSize size = large.size();
    expect_corners_in_reach(large);

    // Pointers to member functions, so the same steps run once with minimising and once with
    // maximising.
    for (const auto change : {&QWidget::showMinimized, &QWidget::showMaximized}) {
        SCOPED_TRACE(change == &QWidget::showMinimized ? "minimised" : "maximised");
        (large.parentWidget()->*change)();
        // Lets the workspace finish the change before it is reversed; otherwise the two could fall
        // together and the state in between go untested.
        settle();
        large.parentWidget()->showNormal();
        expect_corners_in_reach(large);
        EXPECT_EQ(large.size(), size);

        // Another sheet is left that way, and then closed that way.
        Window& other = open_sheet("m_fwxm");
        (other.parentWidget()->*change)();
        settle();
        open_sheet("m_dravenn_gzyy");
        expect_corners_in_reach(large);
        // Brings the other sheet to the front again, so that it is the active one when it is
        // changed and closed.
        open_sheet("m_fwxm");
        (other.parentWidget()->*change)();
        settle();
        other.close_window();
        expect_corners_in_reach(large);
        EXPECT_EQ(large.size(), size);
    }
}

TEST_F(FrameTest, TheWorkspaceScrollsToTheSheetThatIsChosenAndTheControlThatTabReaches) {
    open_empty_frame();
    Window& small = open_sheet("m_fwxm");
    open_sheet("m_dravenn_gzyy").set_bounds({0, 0, 9000, 6000});
    const auto& workspace = *main_frame()->findChild<QMdiArea*>();
    workspace.horizontalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    workspace.verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);

    // The workspace stands at its far corner here, so the small sheet near the start comes into
    // view only if choosing it scrolls back.
    open_sheet("m_fwxm");
    EXPECT_TRUE(workspace.viewport()->rect().contains(small.parentWidget()->geometry()));

    auto& far_field = open_sheet("m_dravenn_gzyy").place<SingleLineEdit>("far", {8000, 5000, 400, 80}, 20);
    type_text("\t\t\t\t");
    EXPECT_TRUE(far_field.hasFocus());
    // The visible region equals the whole rectangle only when no edge of the field is cut off,
    // which having the focus alone would not show.
    EXPECT_EQ(far_field.visibleRegion(), far_field.rect());
}

TEST_F(FrameTest, ClosingAsksEachSheetAndOneRefusalKeepsEverythingOpen) {
    Frame& frame = open_empty_frame();
    open_sheet("m_xtcs");
    type_text("3");
    Window& services = open_sheet("m_fwxm");
    type_text("洗发");
    open_sheet("m_dravenn_gzyy");
    open_window("w_mainbmp");

    // Boxes are expected in the order in which they come: the parameters are stored, then the
    // services refuse. The staff sheet has no edits and asks nothing.
    expect_box("提示信息", closing_question, QMessageBox::Yes);
    expect_box("提示信息", closing_question, QMessageBox::Cancel);
    frame.close();
    settle();
    EXPECT_FALSE(application().exit_code());
    // The frame, its three sheets and the background window: the refusal has closed none, not even
    // the sheet already stored.
    EXPECT_EQ(Desktop::instance().windows().size(), 5);
    EXPECT_EQ(globals().g_datawindow->parent_window(), &services);

    break_commits();
    // Only the services still ask, since the parameters were stored in the first round. With
    // commits broken, a Yes ends in the warning and the frame must stay open.
    expect_box("提示信息", closing_question, QMessageBox::Yes);
    expect_box("警告", "存储失败! ,请检查输入的关键数据是否正确");
    EXPECT_FALSE(frame.close_window());
    heal();

    expect_box("提示信息", closing_question, QMessageBox::No);
    EXPECT_TRUE(frame.close_window());
    EXPECT_EQ(application().exit_code(), 0);
    EXPECT_THAT(Desktop::instance().windows(), ElementsAre());
    // The 3 was stored by the first Yes although that closing was cancelled; "剪发" stands because
    // the last answer, No, dropped "洗发". Each table holds one row, so the join gives one.
    EXPECT_THAT(rows("SELECT csz, fwxm FROM xtcs, fwxm"), ElementsAre("3|剪发"));
}

TEST_F(FrameTest, TheCloseButtonClosesSheetBySheetAndThenTheProgram) {
    open_empty_frame();
    open_sheet("m_fwxm");
    type_text("洗发");
    expect_box("提示信息", closing_question, QMessageBox::Cancel);
    click_toolbar("关闭窗口");
    // The store button is still there, so the toolbar still belongs to the sheet that refused to
    // close.
    EXPECT_TRUE(toolbar_texts().contains("存储"));

    expect_box("提示信息", closing_question, QMessageBox::No);
    click_toolbar("关闭窗口");
    EXPECT_FALSE(application().exit_code());
    // With no sheet left, the same button now closes the frame and ends the program.
    click_toolbar("关闭窗口");
    EXPECT_EQ(application().exit_code(), 0);
}

// The mouse rests on the close box while the operator answers by key, so no move tells the title bar what it is over.
TEST_F(FrameTest, TheSheetsCloseBoxAsksAgainAtTheFirstClickAfterACancel) {
    open_empty_frame();
    auto& holder = *qobject_cast<QMdiSubWindow*>(open_sheet("m_fwxm").parentWidget());
    // Closing may delete the holder, after which a plain reference to it would dangle; this
    // pointer becomes null instead.
    const QPointer<QMdiSubWindow> held(&holder);  // the sheet's holder goes with it
    type_text("洗发");
    // The style works out where the close box lies from this option, so it needs the holder's own
    // flags, state and title bar size.
    QStyleOptionTitleBar title_bar;
    title_bar.initFrom(&holder);
    title_bar.titleBarFlags = holder.windowFlags();
    title_bar.titleBarState = holder.windowState() | QStyle::State_Active;
    title_bar.rect = {0, 0, holder.width(),
                      holder.style()->pixelMetric(QStyle::PM_TitleBarHeight, &title_bar, &holder)};
    const QPoint close_box =
        holder.style()
            ->subControlRect(QStyle::CC_TitleBar, &title_bar, QStyle::SC_TitleBarCloseButton, &holder)
            .center();

    expect_box("提示信息", closing_question, QMessageBox::Cancel);
    click(holder, close_box);
    // Checks that the first click alone brought the first box, before the second one is expected.
    verify();
    expect_box("提示信息", closing_question, QMessageBox::No);
    click(holder, close_box);
    EXPECT_TRUE(held.isNull() || held->isHidden());
}

TEST_F(FrameTest, TheBackgroundCountsAsNoSheet) {
    // The background is opened through the frame like a sheet, yet a single click on the close
    // button must end the program instead of closing the background first.
    open_empty_frame().open_sheet("w_mainbmp");
    click_toolbar("关闭窗口");
    EXPECT_EQ(application().exit_code(), 0);
}

TEST_F(FrameTest, TheSplashClosesByItself) {
    open_empty_frame();
    const Ref<Window> splash = open_window("w_splash");
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    // The reference empties when the window goes; the wait keeps events running, so the splash's
    // own timing can work, and stops as soon as that happens.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !splash; }, 30'000));
    EXPECT_FALSE(application().exit_code());
}

TEST(SocketData, IsFoundByNameAndStartsEmpty) {
    const auto& data = Registry::instance().find<frame::s_wsadata>("s_wsadata");
    // Each(0) would also hold for an empty array, so the length is checked along with it.
    EXPECT_THAT(data.desciption, testing::AllOf(testing::SizeIs(257), testing::Each(0)));
    EXPECT_THAT(data.systemstatus, testing::AllOf(testing::SizeIs(129), testing::Each(0)));
}

}  // namespace
}  // namespace perivane::test
