// Ticking an account's menu rights, and what the operator of that account then finds.

#include "rights/rights_sheet.h"

#include "rights/rights_test.h"
#include "runtime/core/profile.h"

namespace perivane::test {
namespace {

using rights::u_tv;
using rights::w_szqx;
using testing::ElementsAre;
using testing::IsEmpty;

// Fixture for the sheet with the tree. Rights meant to show at once must be given before open(),
// since the first account is read while the sheet opens. The accessors look the sheet up at each
// call and need it to be open.
class Rights : public RightsTest {
protected:
    static w_szqx& sheet() { return dynamic_cast<w_szqx&>(window("w_szqx")); }
    static Grid& accounts() { return control<Grid>(sheet(), "dw_1"); }
    static u_tv& tree() { return control<u_tv>(sheet(), "tv_1"); }

    void open() {
        log_in();
        open_sheet("m_quolvet");
    }

    // A click toggles: used on an item that is already on, this switches it off.
    static void tick(const QString& item_name) { click_tick(tree(), w_szqx::get_tv_handle(tree(), item_name)); }
    static QStringList ticked() {
        QStringList names;
        // Handle 1 is the root, which stands for no right, so the search starts at 2. It stops at
        // the first handle without an item and thus needs handles without gaps.
        for (int handle = 2; tree().get_item(handle); ++handle) {
            if (tree().of_isselected(handle)) names << tree().get_item(handle)->data.text();
        }
        return names;
    }

    void give(const QString& rights) { sql("INSERT INTO user_menu (userid, item_class, useable) VALUES " + rights); }
    QStringList stored(const QString& account, const QString& useable = "yes") {
        return rows(QString("SELECT item_class FROM user_menu WHERE userid = '%1' AND useable = '%2' ORDER BY rowid")
                        .arg(account, useable));
    }

    /// The items that the operator can see.
    static QStringList shown_items(MenuItem& menu) {
        QStringList names;
        for (const auto& item : menu.items()) {
            // A hidden item hides its whole branch, because only visible items are descended into.
            if (item->visible() && item->name() != "m_about") names << item->name() << shown_items(*item);
        }
        return names;
    }
};

TEST_F(Rights, TheTreeHoldsTheFunctionMenusOfTheMainMenu) {
    open();
    QStringList in_tree;
    for (int handle = 2; const auto item = tree().get_item(handle); ++handle)
        in_tree << item->data.text() + item->label;
    QStringList in_menu;
    for (const QString& name : shown_items(*main_menu())) in_menu << name + main_menu()->item(name).text();
    EXPECT_EQ(in_tree, in_menu);

    EXPECT_EQ(tree().get_item(1)->label, "主菜单");
    // Handles run depth first: menu 2 is followed by its items 3 to 5, then comes menu 6, and so
    // on up to item 22.
    EXPECT_THAT(tree().children_of(1), ElementsAre(2, 6, 10, 14, 17));
    // The root starts without a box (0), the 21 others start switched off (1).
    EXPECT_EQ(states(tree()), "0" + QString(21, '1'));
    EXPECT_EQ(tree().selected_item(), 22);
    // Ticks are made by clicking the centre of these boxes, so each must be in view without
    // scrolling.
    for (int handle = 2; handle <= 22; ++handle) {
        EXPECT_TRUE(tree().viewport()->rect().contains(tree().state_picture_rect(handle))) << handle;
    }

    EXPECT_EQ(w_szqx::wf_get_tv_total(tree()), 21);
    sheet().delete_tv();
    EXPECT_EQ(w_szqx::get_tv_handle(tree(), "m_menu"), -1);
}

TEST_F(Rights, ChoosingAnAccountShowsItsStoredRightsAndDropsOtherTicks) {
    // Only m_cx ends up ticked: the tree wants exactly 'yes', so 'YES' and NULL do not count,
    // m_gone has no item, and the yes and no pair leaves m_fwxm off.
    give(
        "('01', 'm_cx', 'yes'), ('01', 'm_sfcx', 'YES'), ('01', 'm_xtcs', NULL), ('01', 'm_gone', 'yes'),"
        "('01', 'm_fwxm', 'yes'), ('01', 'm_fwxm', 'no'), ('02', 'm_zhgl', 'yes')");
    open();
    EXPECT_THAT(shown_rows(accounts()), ElementsAre("01|周婷", "02|吴刚"));
    EXPECT_THAT(ticked(), ElementsAre("m_cx"));

    rights::m_menu copy;
    sheet().set_user_menu(copy);
    // The menu is more lenient than the tree: 'YES' opens m_sfcx here although its box stays
    // empty.
    EXPECT_THAT(shown_items(copy), ElementsAre("m_cx", "m_sfcx"));

    // This also switches on the root, as the parent of m_belkor. The next choice of an account
    // clears m_belkor but not the root.
    tick("m_belkor");
    click_cell(accounts(), 2, "zyxm");
    EXPECT_THAT(ticked(), ElementsAre("m_zhgl"));
    EXPECT_TRUE(accounts().is_selected(2) && !accounts().is_selected(1));
    EXPECT_TRUE(tree().of_isselected(1)) << "the root keeps its tick";

    press(Qt::Key_Up);
    EXPECT_THAT(ticked(), ElementsAre("m_cx"));
    click_toolbar("存储");
    // A store replaces the rows of the items in the tree only. The m_gone row survives and comes
    // first by rowid, while m_cx is written anew and the other 20 items get 'no'.
    EXPECT_THAT(stored("01"), ElementsAre("m_gone", "m_cx"));
    EXPECT_EQ(stored("01", "no").size(), 20);
    EXPECT_THAT(stored("02"), ElementsAre("m_zhgl"));

    sql("DROP TABLE user_menu");
    expect_box("数据库错误", "数据库操作失败");
    click_cell(accounts(), 2, "zyxm");
}

TEST_F(Rights, RightsAreTickedAndStoredByKeyboard) {
    open();
    // Down chooses account 02 and Tab enters the tree, where the last item, 22, is selected. Space
    // ticks it, Up goes to 21, and Space ticks that. Their parent m_cx follows, which makes three
    // rows.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Up, Qt::Key_Space}) press(key);
    click_toolbar("存储");
    EXPECT_THAT(rows("SELECT userid, menu_name, item_class, item_name FROM user_menu "
                     "WHERE userid <> 'sys' AND useable = 'yes' ORDER BY rowid"),
                ElementsAre("02||m_cx|查询统计", "02||m_stravel_srkh|过生日客户查询", "02||m_tjcx_jytj|经营统计"));

    // Switching a parent off leaves its children on, so two rights remain and 19 items are stored
    // as 'no'.
    tick("m_cx");
    click_toolbar("存储");
    EXPECT_THAT(stored("02"), ElementsAre("m_stravel_srkh", "m_tjcx_jytj"));
    EXPECT_EQ(stored("02", "no").size(), 19);
}

TEST_F(Rights, AFailedStoreWarnsAndChangesNoRight) {
    give("('01', 'm_vipcardm', 'yes'), ('01', 'm_madecard', 'yes')");
    open();
    // m_madecard was on, so this switches it off. The next tick switches on m_sfcx and with it
    // m_cx.
    tick("m_madecard");
    tick("m_sfcx");

    // The faults strike ever later: at the delete, at the insert of the last item of the tree when
    // the earlier ones are already written, and at the commit.
    const std::vector<std::function<void()>> faults{
        [this] { break_writes("DELETE", "user_menu"); },
        [this] {
            sql("CREATE TRIGGER broken_late BEFORE INSERT ON user_menu WHEN new.item_class = 'm_tjcx_jytj' "
                "BEGIN SELECT RAISE(ABORT, 'broken'); END");
        },
        [this] { break_commits(); },
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE("fault " + std::to_string(&fault - faults.data() + 1));
        fault();
        expect_failed_save();
        click_toolbar("存储");
        verify();
        EXPECT_THAT(stored("01"), ElementsAre("m_vipcardm", "m_madecard"));
        // A leftover 'no' row would show that part of the new set had been kept.
        EXPECT_THAT(stored("01", "no"), IsEmpty());
        heal();
    }

    // The ticks outlive the failed attempts, so the same click now stores them without any further
    // input.
    click_toolbar("存储");
    EXPECT_THAT(stored("01"), ElementsAre("m_vipcardm", "m_cx", "m_sfcx"));
}

TEST_F(Rights, RightsThatCouldNotBeReadAreNotStoredAsNone) {
    give("('02', 'm_zhgl', 'yes')");
    open();
    rows("BEGIN EXCLUSIVE");  // another program
    expect_box("数据库错误", testing::HasSubstr("数据库"));
    click_cell(accounts(), 2, "zyxm");
    database().rollback();
    // Reading is possible again, but the tree still does not show what 02 holds. Storing it would
    // turn m_zhgl into 'no'.
    expect_failed_save();
    click_toolbar("存储");
    EXPECT_THAT(stored("02"), ElementsAre("m_zhgl"));
    EXPECT_THAT(stored("02", "no"), IsEmpty());

    // Leaving the account and coming back reads its rights afresh, which permits the store again:
    // one 'yes' and 20 'no'.
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    click_toolbar("存储");
    EXPECT_THAT(stored("02"), ElementsAre("m_zhgl"));
    EXPECT_EQ(stored("02", "no").size(), 20);
}

TEST_F(Rights, ExcludedItemsStayOutOfTheTreeAndKeepTheirRows) {
    give("('01', 'm_zhgl', 'yes')");
    // The excluded names stand in one profile value, separated by #. It must be set before open(),
    // which builds the tree.
    ASSERT_TRUE(set_profile_string("nom", "m", "sfnom", "m_xtcs#m_dravenn#m_sfcx#m_cx"));
    open();
    EXPECT_EQ(w_szqx::wf_get_tv_total(tree()), 17);
    // Names are compared whole: the entry m_dravenn does not take m_dravenn_gzyy with it.
    EXPECT_GT(w_szqx::get_tv_handle(tree(), "m_dravenn_gzyy"), 0);

    click_toolbar("存储");
    EXPECT_THAT(stored("01"), ElementsAre("m_zhgl"));
    // The 17 'no' rows account for the whole tree, so m_zhgl is outside it, and its 'yes' row is
    // left alone.
    EXPECT_EQ(stored("01", "no").size(), 17);
}

TEST_F(Rights, WithoutAnAccountNothingIsStored) {
    sql("DELETE FROM XT_ZYMD");
    open();
    EXPECT_THAT(ticked(), IsEmpty());
    tick("m_cx");
    click_toolbar("存储");
    EXPECT_THAT(rows("SELECT DISTINCT userid, useable FROM user_menu"), ElementsAre("sys|yes"));
}

TEST_F(Rights, ANewOperatorReachesExactlyWhatWasTicked) {
    log_in();
    open_sheet("m_zhgl");
    click_toolbar("添加");
    // Each line break moves on to the next field, and the empty lines skip two of them. The last
    // entry is the password used to log in below.
    type_text("07\n郑小燕\n\n\n0pen");
    click_toolbar("存储");

    open_sheet("m_quolvet");
    // The new account follows 01 and 02, hence row 3.
    click_cell(accounts(), 3, "zybh");
    tick("m_ptkhsf");
    tick("m_dravenn_gzyy");
    click_toolbar("存储");
    stop();

    // The card lookup, the staff sheet and the birthdays are all due now, but only one of them is within reach.
    sql("DELETE FROM dravenngzyy; INSERT INTO card (kh, xm, sr) VALUES ('1', '林雅芬', '1986-03-06 00:00:00')");
    expect_box("提示", "没有添加员工信息，请首先添加");
    log_in("07", "0pen");
    ASSERT_NE(main_frame(), nullptr);
    EXPECT_THAT(main_frame()->sheets(), ElementsAre(&window("w_dravenn_gzyy")));
    click_toolbar("关闭窗口");

    // Two ticks give four items, because the parent menus m_belkor and m_xtgl were ticked along
    // with them. Without that the branches would stay hidden.
    EXPECT_THAT(shown_items(*main_menu()), ElementsAre("m_belkor", "m_ptkhsf", "m_xtgl", "m_dravenn_gzyy"));
    EXPECT_THAT(toolbar_texts(), ElementsAre("普通收费", "帮助", "关闭窗口"));
    click_toolbar("普通收费");
    EXPECT_THAT(main_frame()->sheets(), ElementsAre(&window("w_belkor_ptsf")));
    EXPECT_EQ(open_sheet("m_dravenn_gzyy").class_name(), "w_dravenn_gzyy");
}

}  // namespace
}  // namespace perivane::test
