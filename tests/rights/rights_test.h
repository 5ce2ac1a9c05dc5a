#pragma once

#include "harness/shop_test.h"
#include "rights/tick_tree.h"

namespace perivane::test {

/// A shop with the accounts 01 and 02, neither of which has a right or a password.
class RightsTest : public ShopTest {
protected:
    RightsTest() {
        sql("INSERT INTO XT_ZYMD (ZYBH, ZYXM, ZYXB, CZQX) VALUES ('01', '周婷', 0, 9), ('02', '吴刚', 1, 1)");
    }

    void expect_failed_save() { expect_box("警告", "存储失败! ,请检查输入的关键数据是否正确"); }
};

inline void click_tick(TreeView& tree, int handle) {
    click(*tree.viewport(), tree.state_picture_rect(handle).center());
}

/// One digit for each item, in the order of their handles.
inline QString states(const rights::u_tv& tree) {
    QString digits;
    for (int handle = 1; tree.get_item(handle); ++handle) digits += QString::number(tree.state_of(handle));
    return digits;
}

}  // namespace perivane::test
