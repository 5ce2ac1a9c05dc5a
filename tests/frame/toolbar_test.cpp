// The toolbar's commands, and how they follow the window in use.

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <QWindow>

#include "contracts/functions.h"
#include "contracts/user_events.h"
#include "frame_test.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

/// What stands between the buttons of the function menus and the two that are always there.
QString commands() {
    // Six function buttons stand in front and two behind, hence 6 and 8, which fits only an
    // operator who sees all six. With just those eight, the length is 0 and the result empty.
    const QStringList texts = toolbar_texts();
    return texts.mid(6, texts.size() - 8).join(' ');
}

const QString table_commands = "<<<<< 添加 删除 存储 刷新 >>>>>";
const QString parameter_commands = "<<<<< 存储 刷新 >>>>>";

/// The buttons that the keyboard stops at, from left to right: all but the two spacers, which do nothing.
QStringList keyboard_stops() {
    QStringList texts = toolbar_texts();
    texts.removeAll("<<<<<");
    texts.removeAll(">>>>>");
    return texts;
}

/// From the first button to the one with this text.
void step_to(const QString& text) {
    // The focus has to be on the first button. With the table commands shown, 添加 has index 6
    // behind the six function buttons and takes six steps; a text that is not there gives -1 and
    // no step.
    for (qsizetype step = keyboard_stops().indexOf(text); step > 0; --step) press(Qt::Key_Right);
}

QString focused_button() {
    const auto* button = qobject_cast<const QToolButton*>(QApplication::focusWidget());
    return button ? button->text() : QString();
}

using ToolbarTest = FrameTest;

TEST_F(ToolbarTest, ShowsTheCodedCommandsInTheirOrder) {
    open_empty_frame();
    // The codes are read two characters at a time: 0705 is Excel, then 打印. A code without a button
    // is passed over, a repeated one moves to its last place, as 01 in 010301, and ab115 splits
    // into ab, 11 and a lone 5 that counts as 05. Before the first command an empty text shows
    // nothing; later it leaves the two spacers.
    const std::pair<QString, QString> steps[] = {
        {"", ""},
        {"0705", "<<<<< Excel 打印 >>>>>"},
        {"0102030412", "<<<<< 添加 删除 存储 刷新 更改 >>>>>"},
        {"", "<<<<< >>>>>"},
        {"0613", "<<<<< >>>>>"},
        {"010301", "<<<<< 存储 添加 >>>>>"},
        {"ab115", "<<<<< 下一步 打印 >>>>>"},
    };
    for (const auto& [codes, shown] : steps) {
        activemenu(codes, nullptr);
        EXPECT_EQ(commands(), shown) << codes.toStdString();
    }
    closebutton();
    EXPECT_EQ(commands(), "");
}

TEST_F(ToolbarTest, EachCommandReachesItsTargetOnceAndNoneAClosedOne) {
    open_empty_frame();
    Window& sheet = open_sheet("m_fwxm");
    Grid& grid = control<Grid>(sheet, "dw_2");
    QStringList received;
    for (const UserEvent event :
         {events::user_tianjia, events::user_shanchu, events::user_cunchu, events::user_fangqi, events::user_daochu,
          events::user_quanbujisuan, events::user_qian, events::user_hou, events::user_xiugai}) {
        grid.on(event, [&received, event] { received << event.name(); });
    }
    // The grid handles user_daochu as well, but the expected list has the sheet's handler alone:
    // Excel goes to the window, the other events here to the grid.
    sheet.on(events::user_daochu, [&] { received << "the sheet's user_daochu"; });
    // Read-only at first, so that the check after the clicks shows that 更改 has made the grid
    // editable.
    grid.apply("DataWindow.ReadOnly=Yes");

    const auto press_all = [&](StoreView* target) {
        activemenu("01020304070809101112", target);
        // 删除 is clicked twice below: No must keep the event back and Yes must let it through,
        // which gives one user_shanchu.
        expect_box("提示", "您确实要清除指定信息吗", QMessageBox::No);
        expect_box("提示", "您确实要清除指定信息吗", QMessageBox::Yes);
        for (const char* text :
             {"添加", "删除", "删除", "存储", "刷新", "Excel", "排序", "计算", "上一步", "下一步", "更改"}) {
            click_toolbar(text);
        }
    };
    press_all(&grid);
    EXPECT_THAT(received,
                ElementsAre("user_tianjia", "user_shanchu", "user_cunchu", "user_fangqi", "the sheet's user_daochu",
                            "user_quanbujisuan", "user_qian", "user_hou", "user_xiugai"));
    EXPECT_EQ(grid.describe("DataWindow.ReadOnly").toLower(), "no");

    received.clear();
    sheet.close_window();
    // The sheet is closed, so the target is read again from g_datawindow and not through grid. The
    // delete question still comes, but no handler may hear of it.
    press_all(globals().g_datawindow.get());
    EXPECT_THAT(received, ElementsAre());
}

TEST_F(ToolbarTest, FollowsTheSheetInUse) {
    open_empty_frame();
    Window& parameters = open_sheet("m_xtcs");
    Window& services = open_sheet("m_fwxm");
    services.move_to(0, 1300);
    EXPECT_EQ(commands(), table_commands);

    click_cell(control<Grid>(parameters, "dw_2"), 1, "csz");
    EXPECT_EQ(commands(), parameter_commands);
    EXPECT_EQ(globals().g_datawindow->parent_window(), &parameters);
    EXPECT_EQ(globals().g_dw->parent_window(), &parameters);

    // Neither the sheet behind nor the about box leaves its mark when it closes.
    services.close_window();
    EXPECT_EQ(commands(), parameter_commands);
    choose_menu("m_about1");
    click_toolbar("关闭窗口");
    EXPECT_EQ(commands(), parameter_commands);

    click_toolbar("关闭窗口");
    EXPECT_EQ(commands(), "");
}

TEST_F(ToolbarTest, ServesAWindowOfItsOwnAndReturnsToTheSheetAfterItOrADialog) {
    open_empty_frame();
    Window& parameters = open_sheet("m_xtcs");
    Window& own = *open_window("w_dravenn_fwxx");
    click_toolbar("添加");
    EXPECT_EQ(control<Grid>(own, "dw_2").row_count(), 2);

    click_cell(control<Grid>(parameters, "dw_2"), 1, "csz");
    EXPECT_EQ(commands(), parameter_commands);
    click_cell(control<Grid>(own, "dw_2"), 1, "fwxm");
    EXPECT_EQ(commands(), table_commands);
    own.close_window();
    EXPECT_EQ(commands(), parameter_commands);

    expect_dialog([](QWidget& /*dialog*/) {
        // The dialog's work empties the toolbar, and closing the dialog has to bring back the
        // commands of the sheet behind.
        closebutton();
        press(Qt::Key_Escape);
    });
    open_window("w_about");
    EXPECT_EQ(commands(), parameter_commands);
    EXPECT_EQ(globals().g_datawindow->parent_window(), &parameters);
}

TEST_F(ToolbarTest, F6AndTheArrowsPressAButtonAndTheTypingGoesOn) {
    open_empty_frame();
    Grid& grid = control<Grid>(open_sheet("m_fwxm"), "dw_2");
    press(Qt::Key_F6);
    step_to("添加");
    // The line break presses 添加, and 烫 goes into the new row. 发 joins it after a visit to the
    // toolbar, so the editing was neither ended nor started afresh.
    type_text("\n烫");
    press(Qt::Key_F6);
    press(Qt::Key_F6);
    type_text("发\n");
    EXPECT_THAT(shown_rows(grid), ElementsAre("剪发", "烫发"));
}

TEST_F(ToolbarTest, TheKeyboardPassesOverTheSpacersAndHomeAndEndReachTheEnds) {
    open_empty_frame();
    open_sheet("m_fwxm");
    ASSERT_TRUE(toolbar_texts().contains("<<<<<"));
    press(Qt::Key_F6);
    QStringList visited{focused_button()};
    // As many steps as there are stops lead once round, so visited holds one entry more and ends
    // with the first button again.
    for (qsizetype step = 1; step <= keyboard_stops().size(); ++step) {
        press(Qt::Key_Right);
        visited << focused_button();
    }
    EXPECT_EQ(visited, keyboard_stops() << keyboard_stops().front());
    press(Qt::Key_End);
    EXPECT_EQ(focused_button(), "关闭窗口");
    press(Qt::Key_Home);
    EXPECT_EQ(focused_button(), "发卡");
    press(Qt::Key_Left);
    EXPECT_EQ(focused_button(), "关闭窗口");
}

TEST_F(ToolbarTest, ASelectionOutlastsAVisitToTheToolbarOrTheMenuBar) {
    open_empty_frame();
    const auto& number = control<QLineEdit>(open_sheet("m_addmony"), "sle_1");
    type_text("1001");
    for (const Qt::Key visit : {Qt::Key_F6, Qt::Key_Alt}) {
        SCOPED_TRACE(visit == Qt::Key_F6 ? "F6" : "Alt");
        press(Qt::Key_A, Qt::ControlModifier);
        press(visit);
        ASSERT_FALSE(number.hasFocus());
        press(Qt::Key_Escape);
        // Typing replaces the text only while it is selected; with the selection lost, the first
        // round would end with 10012001.
        type_text("2001");
        EXPECT_EQ(number.text(), "2001");
    }
}

TEST_F(ToolbarTest, KeysThatHaveQueuedUpWaitForTheCommandBeforeThem) {
    open_empty_frame();
    Grid& grid = control<Grid>(open_sheet("m_fwxm"), "dw_2");
    press(Qt::Key_F6);
    step_to("添加");
    for (const auto& [key, text] : {std::pair{Qt::Key_Return, ""}, {Qt::Key_X, "x"}, {Qt::Key_Return, ""}}) {
        // The x is sent before the command that Enter starts has had its turn to make the new row.
        // It must wait for that row and not get lost on the toolbar.
        QKeyEvent queued(QEvent::KeyPress, key, {}, text);
        QCoreApplication::sendEvent(main_frame()->windowHandle(), &queued);  // with no turn of the event loop between
    }
    settle();
    EXPECT_THAT(shown_rows(grid), ElementsAre("剪发", "x"));
}

}  // namespace
}  // namespace perivane::test
