/*
 * Opens the frame's real menus by mouse and keyboard and checks single pixels of what they draw.
 * Some drop-downs have the orange highlight and a grey column, others the plain look, and the
 * tests pin which is which. Positions come from the geometry of the entries, so a menu has to be
 * open before it is probed.
 */
#include "harness/gallery.h"
#include "harness/shop_test.h"
#include "runtime/drawing/system_look.h"

namespace perivane::test {
namespace {

constexpr QColor orange{255, 131, 6};

class FrameMenus : public ShopTest {
protected:
    static QMenu& open_menu(const QString& name) {
        MenuItem& menu = main_menu()->item(name);
        QMenuBar& bar = main_frame()->menu_bar();
        click(bar, bar.actionGeometry(&menu.action()).center());
        return *menu.drop_down();
    }

    // The point counts from the entry's top left corner in logical pixels. The scaling comes after
    // the addition: on a screen of ratio 2, an entry at (1, 23) probed at (3, 3) is read at (8,
    // 52).
    static QColor colour_at(QMenu& menu, QAction* entry, QPoint point = {}) {
        return menu.grab().toImage().pixelColor((menu.actionGeometry(entry).topLeft() + point) *
                                                menu.devicePixelRatio());
    }
};

TEST_F(FrameMenus, ShowTheOrangeHighlightBesideAGreyColumn) {
    log_in();
    QMenu& queries = open_menu("m_cx");
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QAction* selected = queries.activeAction();
    // The last entry serves as the one without highlight, so the selection must not have reached
    // it.
    QAction* other = queries.actions().last();
    EXPECT_EQ(colour_at(queries, selected), orange);
    // The grey column covers x 0 to 21, and white begins at 22.
    EXPECT_EQ(colour_at(queries, other, {21, 0}), system_colours::button_face);
    EXPECT_EQ(colour_at(queries, other, {22, 0}), Qt::white);
    EXPECT_EQ(queries.actionGeometry(other).height(), 22);
    save_to_gallery(queries, "menu");

    press(Qt::Key_Right);
    QMenu& help = *main_menu()->item("m_about").drop_down();
    EXPECT_EQ(help.actionGeometry(help.actions()[1]).height(), 6);
    EXPECT_EQ(colour_at(help, help.actions()[1], {0, 3}), QColor(128, 128, 128));
    save_to_gallery(help, "menu_with_separator");
}

TEST_F(FrameMenus, TheHelpMenuDrawsTheSeparatorThatEndsIt) {
    log_in();
    QMenu& help = open_menu("m_about");
    QAction* last = help.actions().last();
    ASSERT_EQ(last, &main_menu()->item("m_-").action());
    EXPECT_EQ(help.actionGeometry(last).height(), 6);
    // QRect::bottom() is the last row inside the rectangle, so the next entry starts one below it.
    EXPECT_EQ(help.actionGeometry(last).top(), help.actionGeometry(help.actions()[2]).bottom() + 1);
    EXPECT_EQ(colour_at(help, last, {0, 3}), QColor(128, 128, 128));
}

TEST_F(FrameMenus, AltShowsTheTitleThatTheKeysAreOn) {
    log_in();
    QMenuBar& bar = main_frame()->menu_bar();
    QList<QAction*> titles = bar.actions();
    // Hidden titles take no place in the bar; without them, the numbers below count what the user
    // sees.
    titles.removeIf([](const QAction* title) { return !title->isVisible(); });
    const auto selected = [&](int title) {
        const QImage image = bar.grab().toImage();
        const QRect place = bar.actionGeometry(titles[title]);
        // Two pixels from the left edge at half height lies inside the title's frame but beside
        // its text.
        return image.pixelColor((place.topLeft() + QPoint(2, place.height() / 2)) * image.devicePixelRatio()) ==
               colours::highlight;
    };
    ASSERT_FALSE(selected(0));
    press(Qt::Key_Alt);
    EXPECT_TRUE(selected(0));
    press(Qt::Key_Right);
    EXPECT_FALSE(selected(0));
    EXPECT_TRUE(selected(1));
    save_to_gallery(bar, "menu_bar_by_keyboard");
    press(Qt::Key_Escape);
    EXPECT_FALSE(selected(1));
}

TEST_F(FrameMenus, TheListOfSheetsKeepsThePlainLookAndWorks) {
    log_in();
    Window& staff = open_sheet("m_dravenn_gzyy");
    open_sheet("m_fwxm");

    QMenu& menu = open_menu("m_vipcardm");
    // The sheets are listed at the end in the order of opening, so the last but one is the staff
    // sheet. The other sheet was opened later and is active until the click.
    QAction* entry = menu.actions().at(menu.actions().size() - 2);
    menu.setActiveAction(entry);
    EXPECT_EQ(colour_at(menu, entry, {3, 3}), colours::highlight);
    save_to_gallery(menu, "menu_with_sheets");
    click(menu, menu.actionGeometry(entry).center());
    EXPECT_EQ(main_frame()->active_sheet(), &staff);
}

TEST_F(FrameMenus, ThoseShownOnlyForTheBuiltInAccountKeepThePlainLook) {
    // The menu is still offered without its rows in this table, and then without the orange look.
    sql("DELETE FROM user_menu WHERE item_class = 'm_dravenn'");
    log_in();
    QMenu& rights = open_menu("m_dravenn");
    press(Qt::Key_Down);
    EXPECT_EQ(colour_at(rights, rights.activeAction(), {3, 3}), colours::highlight);
}

}  // namespace
}  // namespace perivane::test
