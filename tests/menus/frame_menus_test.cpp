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
    QAction* other = queries.actions().last();
    EXPECT_EQ(colour_at(queries, selected), orange);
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

TEST_F(FrameMenus, TheListOfSheetsKeepsThePlainLookAndWorks) {
    log_in();
    Window& staff = open_sheet("m_dravenn_gzyy");
    open_sheet("m_fwxm");

    QMenu& menu = open_menu("m_vipcardm");
    QAction* entry = menu.actions().at(menu.actions().size() - 2);
    menu.setActiveAction(entry);
    EXPECT_EQ(colour_at(menu, entry, {3, 3}), colours::highlight);
    save_to_gallery(menu, "menu_with_sheets");
    click(menu, menu.actionGeometry(entry).center());
    EXPECT_EQ(main_frame()->active_sheet(), &staff);
}

TEST_F(FrameMenus, ThoseShownOnlyForTheBuiltInAccountKeepThePlainLook) {
    sql("DELETE FROM user_menu WHERE item_class = 'm_dravenn'");
    log_in();
    QMenu& rights = open_menu("m_dravenn");
    press(Qt::Key_Down);
    EXPECT_EQ(colour_at(rights, rights.activeAction(), {3, 3}), colours::highlight);
}

}  // namespace
}  // namespace perivane::test
