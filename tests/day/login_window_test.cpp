// The login window and the windows over it, as the window manager sees them.

#include "day/front_desk.h"

namespace perivane::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

using LoginWindowTest = FrontDesk;

/// Without a taskbar, a window that has gone to an icon cannot be brought back; and these keep their size.
const auto stays_as_it_is =
    AllOf(Contains("_NET_WM_ACTION_MOVE"), Not(Contains("_NET_WM_ACTION_MINIMIZE")),
          Not(Contains("_NET_WM_ACTION_MAXIMIZE_HORZ")), Not(Contains("_NET_WM_ACTION_MAXIMIZE_VERT")));

TEST_F(LoginWindowTest, NeitherItNorWhatOpensOverItCanBeMinimisedOrMaximised) {
    set_up_shop("青丝坊", "杭州", "Tr0ub4dor");
    start_program();
    wait_for(untitled);
    EXPECT_THAT(focused_window_actions(), stays_as_it_is);

    enter({"sys", "wrong"});
    wait_for("登录失败!");
    EXPECT_THAT(focused_window_actions(), stays_as_it_is);
    press({"Return"});

    press({"Tab", "Tab", "Tab", "space"});  // from the password field to 修改口令
    wait_for("修改口令");
    EXPECT_THAT(focused_window_actions(), stays_as_it_is);
    press({"Return", "Return", "Return", "Return"});  // through the four empty fields to OK
    wait_for("更改口令失败!");
    EXPECT_THAT(focused_window_actions(), stays_as_it_is);
    press({"Return"});
    press({"Escape"});

    wait_for(untitled);
    press({"Escape"});
    EXPECT_EQ(program().wait_for_exit_code(), 0);
}

}  // namespace
}  // namespace perivane::test
