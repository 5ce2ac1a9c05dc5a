// The menu bar: what an operator's rights leave of it, its list of sheets, and working it by keyboard.

#include <QApplication>

#include "frame_test.h"
#include "runtime/drawing/pictures.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

// A checked entry gets a star in front, so *&2 is the second sheet in the list and the active one.
QStringList shown_entries(const QWidget& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (action->isVisible() && !action->isSeparator()) texts << (action->isChecked() ? "*" : "") + action->text();
    }
    return texts;
}

class MainMenuTest : public FrameTest {
protected:
    // Clicks the middle of the title in the bar, so the menu has to be visible there. It is
    // returned still open, and the caller goes on with keys or closes it.
    static QMenu& drop_down(const QString& menu_name) {
        MenuItem& menu = main_menu()->item(menu_name);
        QMenuBar& bar = main_frame()->menu_bar();
        click(bar, bar.actionGeometry(&menu.action()).center());
        return *menu.drop_down();
    }

    /// Drops the menu down, reads it and leaves it.
    static QStringList entries(const QString& menu_name) {
        QMenu& menu = drop_down(menu_name);
        const QStringList texts = shown_entries(menu);
        menu.close();
        return texts;
    }
};

TEST_F(MainMenuTest, AnOwnerSeesEverything) {
    Frame& frame = open_empty_frame();
    EXPECT_EQ(frame.title(), "Perivane ---- 青丝坊 · 杭州");
    EXPECT_TRUE(frame.isMaximized());
    EXPECT_THAT(shown_entries(frame.menu_bar()),
                ElementsAre("VIP卡管理", "收费", "系统管理", "权限管理", "查询统计", "帮助"));
    EXPECT_THAT(toolbar_texts(),
                ElementsAre("发卡", "充值", "VIP收费", "普通收费", "工作统计", "经营统计", "帮助", "关闭窗口"));
}

TEST_F(MainMenuTest, EveryPictureIsThereAndUnlikeTheOthers) {
    std::map<QString, QImage> pictures;
    for (const MenuItem* item : open_empty_frame().menu().all_items()) {
        const QString& name = item->toolbar_item().picture;
        // Items may share a picture name, and each name is loaded once. A new picture is compared
        // with the earlier ones alone, which still covers every pair.
        if (name.isEmpty() || pictures.contains(name)) continue;
        const QImage picture = load_picture(name).pixmap(16).toImage();
        EXPECT_FALSE(picture.isNull()) << name.toStdString();
        for (const auto& [other_name, other] : pictures) {
            EXPECT_TRUE(picture != other) << name.toStdString() << " looks like " << other_name.toStdString();
        }
        pictures[name] = picture;
    }
}

TEST_F(MainMenuTest, WithoutRightsOnlyHelpIsLeftAndTheBuiltInAccountCanGrantThem) {
    log_in_with({});
    EXPECT_THAT(shown_entries(main_frame()->menu_bar()), ElementsAre("帮助"));
    EXPECT_THAT(entries("m_about"), ElementsAre("帮助", "联系我们"));
    EXPECT_THAT(toolbar_texts(), ElementsAre("帮助", "关闭窗口"));

    stop();
    // With no table of rights left to read, the built-in account still gets the menu in which
    // rights are granted, though no toolbar button for it.
    sql("DROP TABLE user_menu");
    log_in();
    EXPECT_THAT(shown_entries(main_frame()->menu_bar()), ElementsAre("权限管理", "帮助"));
    EXPECT_THAT(entries("m_dravenn"), ElementsAre("账户管理", "权限管理"));
    EXPECT_THAT(toolbar_texts(), ElementsAre("帮助", "关闭窗口"));
}

TEST_F(MainMenuTest, AnItemAndItsButtonNeedTheirOwnRightAndTheirMenus) {
    // A no beside a yes leaves m_madecard hidden. NO in capitals grants m_addmony, but NULL,
    // blanks and an empty text grant nothing. m_ptkhsf has its yes, yet no row grants its menu,
    // and 帮助 stays in spite of its no.
    log_in_with_rows(
        "('m_vipcardm', 'yes'), ('m_madecard', 'no'), ('m_madecard', 'yes'), ('m_addmony', 'NO'),"
        "('m_cardinfom', NULL), ('m_ptkhsf', 'yes'), ('m_cx', 'yes'), ('m_cardinfo', '  '), ('m_sfcx', ''),"
        "('m_tjcx_jytj', 'yes'), ('m_about', 'no')");
    EXPECT_THAT(shown_entries(main_frame()->menu_bar()), ElementsAre("VIP卡管理", "查询统计", "帮助"));
    EXPECT_THAT(entries("m_vipcardm"), ElementsAre("充值"));
    EXPECT_THAT(entries("m_cx"), ElementsAre("经营统计"));
    EXPECT_THAT(toolbar_texts(), ElementsAre("充值", "经营统计", "帮助", "关闭窗口"));
}

TEST_F(MainMenuTest, TheListOfSheetsStandsInTheMenuNamedLastAndBringsASheetForward) {
    Frame& frame = open_empty_frame();
    Window& staff = open_sheet("m_dravenn_gzyy");
    // The 4 puts the list into the fourth menu, m_dravenn. For a sheet opened from its menu item,
    // such as m_xtcs below, it ends up in the first.
    frame.open_sheet("w_dravenn_fwxx", 4);
    EXPECT_THAT(entries("m_vipcardm"), ElementsAre("发卡", "充值", "卡片信息维护"));
    EXPECT_THAT(entries("m_dravenn"), ElementsAre("账户管理", "权限管理", "&1 工作人员维护", "*&2 服务项目维护"));

    drop_down("m_dravenn");
    press(Qt::Key_1);
    EXPECT_EQ(frame.active_sheet(), &staff);
    EXPECT_TRUE(staff.isAncestorOf(QApplication::focusWidget()));

    open_sheet("m_xtcs");
    staff.close_window();
    EXPECT_THAT(entries("m_dravenn"), ElementsAre("账户管理", "权限管理"));
    EXPECT_THAT(entries("m_vipcardm").mid(3), ElementsAre("&1 服务项目维护", "*&2 系统参数设定"));
}

TEST_F(MainMenuTest, TheListOfSheetsLeavesAMenuThatTheRightsHide) {
    // The first menu, where the list would otherwise stand, is hidden here, so the list joins
    // m_xtgl: the first entry is the menu's own item, the second the open sheet.
    log_in_with({"m_xtgl", "m_fwxm"});
    open_sheet("m_fwxm");
    EXPECT_THAT(entries("m_xtgl"), ElementsAre("服务项目维护", "*&1 服务项目维护"));
}

TEST_F(MainMenuTest, AltAndTheArrowsReachAnItemAndEscapeGivesTheKeysBack) {
    Frame& frame = open_empty_frame();
    // Alt marks the first menu, two steps right reach 系统管理, Down opens it on its first entry and
    // the second Down goes to the next.
    for (const Qt::Key key : {Qt::Key_Alt, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
        press(key);
    }
    ASSERT_THAT(open_sheets(), ElementsAre("w_dravenn_gzyy"));

    type_text("A");
    press(Qt::Key_Alt);
    press(Qt::Key_Down);
    EXPECT_EQ(frame.status_bar().currentMessage(), "发卡");
    // The first Escape closes the drop-down, the second leaves the bar. The B then lands behind
    // the A, so the cell has kept its text and cursor.
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_EQ(frame.status_bar().currentMessage(), "");
    type_text("B\n");
    EXPECT_EQ(shown_row(control<Grid>(*frame.active_sheet(), "dw_2"), 1), "AB|美发师");
}

}  // namespace
}  // namespace perivane::test
