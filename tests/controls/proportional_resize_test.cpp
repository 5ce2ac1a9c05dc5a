/*
 * Checks how f_xt_resize adapts a sheet's controls when the window leaves the size kept in the
 * globals oldwidth and oldheight. Controls of several kinds are placed on the sheet, in an object
 * and on a tab page, all with the same designed bounds, so a different outcome can come only from
 * the kind or the holder. The table pairs each control with the bounds it must have afterwards.
 */
#include "contracts/functions.h"
#include "harness/shop_test.h"

namespace perivane::test {
namespace {

class Tab final : public UserObject {
public:
    ControlKind kind() const override { return ControlKind::tab; }
};

using ProportionalResizeTest = ShopTest;

TEST_F(ProportionalResizeTest, StretchesAreasMovesFieldsAndLeavesTheRest) {
    start();
    const Bounds designed{200, 400, 400, 200};
    // Width grows by 1500 / 1000 = 1.5 and height shrinks by 600 / 800 = 0.75, so x 200 becomes
    // 300 and y 400 becomes 300. The button on the sheet takes the new position but keeps its
    // size.
    const Bounds stretched{300, 300, 600, 150};
    Window sheet({});
    auto& object = sheet.place<UserObject>("object", designed, 0);
    auto& page = sheet.place<Tab>("tab", designed, 0).place<UserObject>("page", designed, 0);
    const std::pair<const Control&, Bounds> expected[] = {
        {sheet.place<Grid>("grid", designed, 0), stretched},
        {sheet.place<CommandButton>("button", designed, 0), {300, 300, 400, 200}},
        {sheet.place<Line>("line", designed, 0, Qt::black), designed},
        {object, stretched},
        {object.place<Grid>("grid in the object", designed, 0), designed},
        {page, designed},
        {page.place<Grid>("grid on the page", designed, 0), stretched},
        {page.place<CommandButton>("button on the page", designed, 0), designed},
    };

    // No old size is set yet, so there is no ratio to scale by.
    EXPECT_FALSE(f_xt_resize(sheet, 1500, 600));
    globals().oldwidth = 1000;
    globals().oldheight = 800;
    // The second call must change nothing: scaling starts from the designed bounds. From the
    // current ones, x would go on from 300 to 450.
    for (int call = 0; call < 2; ++call) {
        EXPECT_TRUE(f_xt_resize(sheet, 1500, 600));
        for (const auto& [control, bounds] : expected)
            EXPECT_EQ(control.bounds(), bounds) << control.name().toStdString();
    }
}

}  // namespace
}  // namespace perivane::test
