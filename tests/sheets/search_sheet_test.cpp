// The columns that a search sheet fits into its list.

#include "sheets/search_sheet.h"
#include "harness/shop_test.h"

namespace perivane::test {
namespace {

class w_fitted_list final : public Window {
public:
    w_fitted_list() : Window({.title = "list", .bounds = {0, 0, 2400, 1100}}) {}

    Grid& list = place<Grid>("list", {20, 20, 2000, 800}, 10);
};

/// Lends the test what a search sheet does to its list.
struct FittingSheet : SearchSheet {
    using SearchSheet::fit_columns_into;
};

class FitColumns : public ShopTest {
protected:
    static void SetUpTestSuite() { Registry::instance().add_class<w_fitted_list>("w_fitted_list"); }

    FitColumns() { start(); }

    /// The list laid out with `objects`, after fitting: each object's x and width.
    QStringList fitted(std::vector<LayoutObject> objects) {
        Grid& list = open_window<w_fitted_list>("w_fitted_list")->list;
        list.set_definition({.columns = {{"kh", type::text(10)}}, .layout = {.objects = std::move(objects)}});
        FittingSheet::fit_columns_into(list);
        QStringList places;
        for (const LayoutObject& object : list.definition().layout.objects)
            places << list.describe(object.name + ".x") + ' ' + list.describe(object.name + ".width");
        return places;
    }
};

TEST_F(FitColumns, SharesTheListsWidthAndLeavesALayoutWithoutWidthAlone) {
    EXPECT_THAT(fitted({}), testing::IsEmpty());
    EXPECT_THAT(fitted({{.name = "kh_t", .bounds = {0, 0, 0, 60}}}), testing::ElementsAre("0 0"));
    // The list is 2000 wide, 1918 without its scroll bar.
    EXPECT_THAT(fitted({{.name = "kh_t", .bounds = {0, 0, 100, 60}}, {.name = "kh", .bounds = {100, 0, 300, 60}}}),
                testing::ElementsAre("0 479", "479 1439"));
}

}  // namespace
}  // namespace perivane::test
