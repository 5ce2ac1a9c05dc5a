// The tick tree by itself: its clicks, its keys and its functions.

#include <QTest>

#include "rights/rights_test.h"

namespace perivane::test {
namespace {

using rights::u_tv;
using testing::ElementsAre;

class TickTree : public testing::Test {
protected:
    /// 1 (2 (3), 4), 5 (6, 7, 8), with one state for each in that order.
    void plant(const QString& digits) {
        // The parents below are given as handles, so numbering has to begin at 1 again for each
        // planting.
        tree.delete_items();
        for (int handle = 1; const int parent : {0, 1, 2, 1, 0, 5, 5, 5}) {
            // Parent 0 makes a root. The data is ten times the handle, so item 4 carries 40, and
            // selecting each new item leaves item 8 selected.
            tree.select_item(tree.insert_item_last(parent, {.label = "项" + QString::number(handle),
                                                            .data = handle * 10,
                                                            .state_picture_index = digits[handle - 1].digitValue()}));
            ++handle;
        }
    }

    void show() {
        tree.resize(200, 300);
        tree.show();
        tree.activateWindow();
        settle();
    }

    u_tv tree;
};

TEST_F(TickTree, SwitchingFollowsTheRulesOfTicksAndRadioItems) {
    struct Case {
        const char* before;
        int handle;
        bool on;
        const char* after;
    };
    // The digits mean: 0 no box, 1 off, 2 on, 3 radio item off, 4 radio item on. Choosing a radio
    // item switches off its sibling, as in 434 to 343, but leaves the parent alone, and it cannot
    // be switched off directly. An item in state 0 does not react when it is itself the target.
    for (const auto& [before, handle, on, after] : {
             Case{"11111111", 3, true, "12211111"},  // the parent follows, the grandparent does not
             Case{"01111111", 2, true, "22111111"},  // whatever state it had
             Case{"11111111", 5, true, "11112111"},
             Case{"22221111", 2, false, "21221111"},
             Case{"11111434", 7, true, "11111343"},
             Case{"11113234", 7, true, "11113243"},
             Case{"11111343", 7, false, "11111343"},
             Case{"11211111", 3, true, "11211111"},
             Case{"11111111", 3, false, "11111111"},
             Case{"10111111", 2, true, "10111111"},
             Case{"11111111", 0, true, "11111111"},
             Case{"11111111", 9, true, "11111111"},
         }) {
        SCOPED_TRACE(std::string(before) + " at " + std::to_string(handle));
        plant(before);
        // The result is 1 only when something changed. An item already in the wanted state and an
        // unknown handle give 0.
        EXPECT_EQ(tree.of_selectitem(handle, on), QString(before) == after ? 0 : 1);
        EXPECT_EQ(states(tree), after);
    }
    EXPECT_FALSE(tree.of_isselected(0));
    EXPECT_FALSE(tree.of_isselected(-1));
}

TEST_F(TickTree, WholeLevelsReachOnlyTheChildrenOfTheRoots) {
    EXPECT_EQ(tree.of_selectall(), 0);
    EXPECT_EQ(tree.of_deselectall(), 0);

    plant("11111333");
    EXPECT_EQ(tree.of_selectall(0), 0);
    EXPECT_EQ(states(tree), "11111333");
    EXPECT_EQ(tree.of_selectall(), 1);
    // Items 2 and 4 go on and root 1 follows, while item 3 lies too deep. The radio items 6, 7 and
    // 8 are chosen in turn, so only the last stays on.
    EXPECT_EQ(states(tree), "22121334");

    plant("22222334");
    EXPECT_EQ(tree.of_deselectall(), 1);
    // Items 2 and 4 go off, but root 1, the deeper item 3 and the chosen radio item 8 keep their
    // state.
    EXPECT_EQ(states(tree), "21212334");
    EXPECT_EQ(tree.of_deselectall(2), 0);
    EXPECT_EQ(states(tree), "21112334");
}

TEST_F(TickTree, TheItemsThatAreOnAreAppendedInTheOrderOfTheTree) {
    std::vector<int> handles{99};
    EXPECT_EQ(tree.of_getselecteditems(handles), 0);

    plant("21222343");
    Values data;
    QStringList labels;
    EXPECT_EQ(tree.of_getselecteditems(handles), 1);
    EXPECT_EQ(tree.of_getselecteditems(data), 1);
    EXPECT_EQ(tree.of_getselecteditems(2, labels), 0);
    // The 99 stays because results are appended. Roots 1 and 5 and the deeper item 3 are on too,
    // yet only 4 and 7 are children of a root.
    EXPECT_THAT(handles, ElementsAre(99, 4, 7));
    EXPECT_THAT(data, ElementsAre(40, 70));
    EXPECT_THAT(labels, ElementsAre("项3"));
}

TEST_F(TickTree, OnlyAClickOnTheStatePictureSwitchesAndItLeavesTheSelection) {
    plant("01111111");
    show();
    click_tick(tree, 3);
    EXPECT_EQ(states(tree), "02211111");
    // Item 2 was already on. Root 1 going from 0 to 2 proves the second click switched it on
    // again, since a parent follows only then.
    double_click(*tree.viewport(), tree.state_picture_rect(2).center());
    EXPECT_EQ(states(tree), "22211111") << "off and on again";

    const QPoint box = tree.state_picture_rect(4).center();
    // Press, small move and release within one box must count as a single click, not as a drag.
    QTest::mousePress(tree.windowHandle(), Qt::LeftButton, {}, box);
    QTest::mouseMove(tree.windowHandle(), box + QPoint(2, 2));  // an unsteady hand
    QTest::mouseRelease(tree.windowHandle(), Qt::LeftButton, {}, box + QPoint(2, 2));
    EXPECT_EQ(states(tree), "22221111");
    EXPECT_EQ(tree.selected_item(), 8);

    // The first click hits the label of item 4, which selects without switching. The second lands
    // below the last item and must do nothing.
    click(*tree.viewport(), box + QPoint(30, 0));
    click(*tree.viewport(), QPoint(box.x(), 280));
    EXPECT_EQ(states(tree), "22221111");
    EXPECT_EQ(tree.selected_item(), 4);
}

TEST_F(TickTree, ArrowsAndSpaceWorkWhileThePointerRestsOnAStatePicture) {
    plant("11111111");
    show();
    // The click ticks item 1 and leaves the pointer there, with item 8 still selected. Up leads to
    // 7, so Space must switch 7 and its parent 5, not the item under the pointer.
    click_tick(tree, 1);
    press(Qt::Key_Up);
    press(Qt::Key_Space);
    EXPECT_EQ(states(tree), "21112121");
    press(Qt::Key_Space);
    EXPECT_EQ(states(tree), "21112111");
}

}  // namespace
}  // namespace perivane::test
