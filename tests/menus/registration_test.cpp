/*
 * Registers menus with an engine and checks the table of records that it keeps for drawing them.
 * Registration walks a frame's menu tree or a bare Qt menu bar and adds a record for each visible
 * entry below the bar; repeating it brings the table up to date without doubling records. Other
 * tests look records up, give them icons, and see that a menu loses the engine's look with the
 * engine. The last ones cover check mark bitmaps and small helpers.
 */
#include <QApplication>
#include <QFile>

#include "harness/shop_test.h"
#include "menus/item_text.h"
#include "menus/menu_engine.h"
#include "runtime/drawing/fonts.h"

namespace perivane::menus {
namespace {

using testing::ElementsAre;

/// A frame that is never shown, in a shop folder for its picture files.
class MenuRegistration : public test::ShopTest {
protected:
    // The tree has one of each case: an item with a picture and a two-part shortcut, a hidden
    // branch, a separator, and a nested item whose picture cannot be read.
    static std::unique_ptr<MenuItem> sample_menu() {
        auto bar = std::make_unique<MenuItem>();
        MenuItem& file = bar->add("m_file", "文件");
        file.add("m_save", "&Save\tCtrl+S\tF2").set_toolbar_item({.picture = "Save!"});
        MenuItem& hidden = file.add("m_hidden", "隐藏");
        hidden.add("m_below_hidden", "其下");
        hidden.set_visible(false);
        file.add("m_-", "-");
        file.add("m_more", " 更多 ").add("m_deep", "深处").set_toolbar_item({.picture = "damaged.bmp"});
        return bar;
    }

    MenuRegistration() {
        QFile damaged("damaged.bmp");
        EXPECT_TRUE(damaged.open(QFile::WriteOnly) && damaged.write("BM, and no more"));
    }

    /// Each as "level|name|shortcut|the item's text|marks".
    QStringList records() const {
        QStringList lines;
        // The table counts its rows from 1.
        for (int row = 1; row <= table.size(); ++row) {
            const ust_menuinfo& record = table[row];
            const MenuItem& item = *record.menupt;
            const QString marks = QString(record.hicon.isNull() ? "" : "icon") + (item.checked() ? "checked" : "") +
                                  (item.enabled() ? "" : "disabled");
            lines << QStringList{QString::number(record.level), record.itemname, record.shortcutkey, item.text(), marks}
                         .join('|');
        }
        return lines;
    }

    static void check(QAction* entry, bool enabled) {
        entry->setCheckable(true);
        entry->setChecked(true);
        entry->setEnabled(enabled);
    }

    MenuItem& item(const QString& name) { return frame.menu().item(name); }

    Frame frame{{.kind = WindowKind::frame}, sample_menu()};
    nvo_supermenu_class engine;
    // This refers to the engine's own table, so it follows every registration; it has to be
    // declared after the engine.
    const ItemTable& table = engine.records();
};

// All behind the first tab is the shortcut, so "&Save\tCtrl+S\tF2" records "Ctrl+S\tF2". A hidden
// item keeps everything below it out, and the damaged picture leaves 深处 without an icon.
TEST_F(MenuRegistration, RecordsEachVisibleItemBelowTheBarOnce) {
    Window without_menu({});
    engine.of_registerwindow(without_menu);
    EXPECT_EQ(table.size(), 0);

    engine.of_registerwindow(frame);
    engine.of_registerwindow(frame);
    EXPECT_THAT(records(), ElementsAre("1|&Save|Ctrl+S\tF2|&Save\tCtrl+S\tF2|icon", "1|-||-|disabled",
                                       "1| 更多 || 更多 |", "2|深处||深处|"));

    // Newly shown items are recorded at once, at the end of the table and not at their place in
    // the menu.
    engine.of_setvisible(item("m_hidden"), true);
    EXPECT_THAT(records().mid(4), ElementsAre("1|隐藏||隐藏|", "2|其下||其下|"));
}

TEST_F(MenuRegistration, FindsARecordByNumberTextOrNameAndGivesItAnIcon) {
    engine.of_registerwindow(frame);
    EXPECT_EQ(table.of_find_byid(4), 4);
    EXPECT_EQ(table.of_find_byid(5), 0);
    // The search by text ignores outer blanks and the shortcut, but not upper and lower case.
    // Nothing found gives 0, as for m_file, which is in the bar itself.
    EXPECT_EQ(table.of_find_byname("更多  \tF3"), 3);
    EXPECT_EQ(table.of_find_byname("&save"), 0);
    EXPECT_EQ(table.of_find_bymenuid("m_deep"), 4);
    EXPECT_EQ(table.of_find_bymenuid("m_file"), 0);

    // The key changes when another icon is put in. Of the four calls only the second has an
    // effect: it finds the third record by its text.
    const qint64 first_icon = table[1].hicon.cacheKey();
    engine.of_setmenuicon("byid", "m_save", "Print!");
    engine.of_setmenuicon("", "更多", "Print!");
    engine.of_setmenuicon("", "m_deep", "Print!");
    engine.of_setmenuicon("ID", "m_deep", "missing.ico");
    EXPECT_EQ(table[1].hicon.cacheKey(), first_icon);
    EXPECT_FALSE(table[3].hicon.isNull());
    EXPECT_TRUE(table[4].hicon.isNull());
}

TEST_F(MenuRegistration, TakesAddedEntriesFromTheLastButNotASingleOne) {
    QMenu& drop_down = *item("m_file").drop_down();
    drop_down.addSeparator();
    engine.of_registerwindow(frame);
    // The separator is the only added entry here, and a single one is not taken.
    EXPECT_EQ(table.size(), 4);

    check(drop_down.addAction("&1 发卡"), true);
    check(drop_down.addAction("&2 充值"), false);
    engine.of_registerwindow(frame);
    // The added entries are recorded from the last to the first, so the separator that was added
    // first ends the table.
    EXPECT_THAT(records().mid(4), ElementsAre("1|&2 充值||&2 充值|", "1|&1 发卡||&1 发卡|checked", "1|||-|disabled"));

    // New entries with known texts get the old records.
    drop_down.addAction("&1 发卡");
    engine.of_registerwindow(frame);
    EXPECT_THAT(records().mid(4), ElementsAre("1|&2 充值||&2 充值|", "1|&1 发卡||&1 发卡|", "1|||-|disabled"));
}

TEST_F(MenuRegistration, ABareMenuGetsItemsThatFollowItsEntries) {
    QMenuBar bar;
    QMenu& edit = *bar.addMenu("编辑");
    QAction* copy = edit.addAction("复制\tCtrl+C");
    check(copy, false);
    edit.addSeparator();
    edit.addMenu("查找")->addAction("下一个");

    // Without a bar, nothing is recorded and the next call starts from an empty table.
    engine.of_registermenu(0, nullptr);
    engine.of_registermenu(0, &bar);
    EXPECT_THAT(records(), ElementsAre("1|复制|Ctrl+C|复制\tCtrl+C|checkeddisabled", "1|||-|disabled", "1|查找||查找|",
                                       "2|下一个||下一个|"));

    copy->setChecked(false);
    copy->setEnabled(true);
    // Its name equals that of the nested entry, so it takes over that record: level 2 and the
    // empty shortcut stay, only the text is new.
    edit.addAction("下一个\tF3");
    engine.of_registermenu(0, &bar);
    EXPECT_THAT(records(),
                ElementsAre("1|复制|Ctrl+C|复制\tCtrl+C|", "1|||-|disabled", "1|查找||查找|", "2|下一个||下一个\tF3|"));
}

TEST_F(MenuRegistration, AMenuIsPlainAgainOnceItsEngineIsGone) {
    QMenu& drop_down = *item("m_file").drop_down();
    const auto highlight = [&] {
        drop_down.adjustSize();
        drop_down.setActiveAction(&item("m_save").action());
        const QImage shown = drop_down.grab().toImage();
        // Near the right end of the entry there is highlight but no text.
        const QPoint inside = drop_down.actionGeometry(drop_down.activeAction()).topRight() + QPoint(-3, 3);
        return shown.pixelColor(inside * shown.devicePixelRatio());
    };
    // This colour has to be taken before an engine has registered the frame.
    const QColor plain = highlight();

    auto short_lived = create_object<MenuEngine>("nvo_supermenu_class");
    short_lived->menustyle = MenuLook::style_terminal_xp;
    short_lived->of_registerwindow(frame);
    EXPECT_EQ(highlight(), QColor(192, 192, 192));
    short_lived.reset();
    EXPECT_EQ(highlight(), plain);
}

TEST_F(MenuRegistration, TagsPutBitmapsInThePlaceOfCheckMarks) {
    QImage bitmap(4, 4, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    ASSERT_TRUE(bitmap.save("red.bmp") && bitmap.save("red.png"));
    // Only m_deep qualifies. The others are hidden, or their tag names a damaged file, is blank,
    // or names a PNG file on a separator.
    for (const char* name : {"m_hidden", "m_below_hidden", "m_deep"}) item(name).tag = "red.bmp";
    item("m_save").tag = "damaged.bmp";
    item("m_more").tag = "  ";
    item("m_-").tag = "red.png";

    create_object<MenuBitmaps>("uo_setmenubmp")->uf_setmenu(frame);
    for (MenuItem* each : frame.menu().all_items()) {
        EXPECT_EQ(each->action().icon().isNull(), each->name() != "m_deep") << each->name().toStdString();
    }
    const QImage mark = item("m_deep").action().icon().pixmap(QSize(32, 32), qApp->devicePixelRatio()).toImage();
    EXPECT_EQ(mark.size(), system_metrics::menu_check * qApp->devicePixelRatio());
    // The bitmap has only 4 by 4 pixels, so red at (12, 12) shows that it was stretched to the
    // size of a check mark.
    EXPECT_EQ(mark.pixelColor(12, 12), Qt::red);
}

TEST(MenuEngineHelpers, FlagsWhiteSpaceAndFonts) {
    // 272 is 256 + 16 and 768 is 512 + 256, so both contain 256. A negative sum contains nothing,
    // and a flag of 0 is never contained.
    EXPECT_TRUE(of_containselement(272, 256));
    EXPECT_TRUE(of_containselement(768, 256));
    for (const auto& [flags, flag] : {std::pair{16, 256}, {512, 256}, {-256, 256}, {7, 0}}) {
        EXPECT_FALSE(of_containselement(flags, flag)) << flags << ", " << flag;
    }

    EXPECT_EQ(of_iswhitespace(" \t\b\r\n"), true);
    EXPECT_EQ(of_iswhitespace(""), false);
    EXPECT_EQ(of_iswhitespace(" \u3000"), false);
    EXPECT_EQ(of_iswhitespace(std::nullopt), std::nullopt);

    MenuItem menu;
    menu.add("m_1", "没有快捷键的长名字");
    EXPECT_EQ(of_getshortcutkeyrate(menu), 0);
    menu.add("m_2", "一二三\t一");
    menu.add("m_3", "一\t一二");
    // The widest name before a shortcut has 3 characters and the widest shortcut 2, which gives 3
    // / (3 + 2) = 0.6. The longer name of the first item does not count, as it has no shortcut.
    EXPECT_NEAR(of_getshortcutkeyrate(menu), 0.6, 0.01);

    QFont underlined = make_font();
    underlined.setUnderline(true);
    EXPECT_EQ(of_getmenufont(underlined), make_font());
    const TurnedFont vertical = of_createverticalfont(underlined);
    EXPECT_EQ(vertical.font, make_font(standard_face, 12, QFont::Bold));
    EXPECT_EQ(vertical.degrees, 90);
}

}  // namespace
}  // namespace perivane::menus
