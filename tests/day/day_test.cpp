// A shop's first day, from an empty folder to the evening's figures. Every sum is worked out by hand.

#include <map>

#include "contracts/libraries.h"
#include "day/front_desk.h"

namespace perivane::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

const QString zhang = "张师傅";
const QString li = "小李";
const QString at_once = "已立即结清";  // otherwise a commission is owed until the end of the month

const QString balances = "SELECT kh, kplx, xm, je, cs FROM card ORDER BY kh";

MATCHER_P(HasWords, words, "") {
    return arg.contains(words);
}

/// The day is worked by the keyboard alone: on its own, and through each input method that hands every key back.
class DayTest : public FrontDesk, public testing::WithParamInterface<InputMethod> {};

const std::map<InputMethod, std::string> input_method_names{
    {InputMethod::none, "WithoutInputMethod"}, {InputMethod::fcitx5, "Fcitx5"}, {InputMethod::ibus, "IBus"}};
/// The part of Qt by which the program hands the keys to the input method; without one, Qt composes accents itself.
const std::map<InputMethod, QStringList> input_method_plugins{
    {InputMethod::none, {"libcomposeplatforminputcontextplugin.so"}},
    {InputMethod::fcitx5, {"libfcitx5platforminputcontextplugin.so"}},
    {InputMethod::ibus, {"libibusplatforminputcontextplugin.so"}}};

TEST_P(DayTest, TheFirstDayOfAShopAddsUp) {
    if (!use_input_method(GetParam()))
        GTEST_SKIP() << "This machine has no " << input_method_names.at(GetParam()) << ".";
    const QString date = today().toString(Qt::ISODate);

    // Morning. The owner sets the shop up and logs in. The program runs from the folder that it was moved to.
    set_up_shop("青丝坊", "杭州", "Tr0ub4dor");
    log_in("sys", "Tr0ub4dor");
    acknowledge();  // that there is no staff yet
    QStringList libraries{installed("lib/perivane/libperivane-runtime.so")};
    for (const QString name : library_list) libraries << installed("lib/perivane/" + name + ".so");
    ASSERT_THAT(loaded_libraries(), UnorderedElementsAreArray(libraries));
    QStringList input_method;
    for (const QString& file : loaded_libraries("platforminputcontexts")) input_method << QFileInfo(file).fileName();
    ASSERT_EQ(input_method, input_method_plugins.at(GetParam()));

    add_staff({{zhang, "美发师"}, {li, "美发助理"}});
    ASSERT_THAT(rows("SELECT * FROM dravenngzyy ORDER BY rowid"), ElementsAre("张师傅|美发师", "小李|美发助理"));

    // Ms Lin buys a discount card. Mr Wang, whose birthday it is, buys ten haircuts.
    issue(
        {.number = "1001", .type = "打折卡", .holder = "林雅芬", .money = "500", .issuer = zhang, .commission = "20"});
    issue({.number = "2001",
           .type = "次卡",
           .holder = "王建国",
           .birthday = "1992" + today().toString("MMdd"),  // a leap year, which has every day
           .money = "300",
           .uses = "10",
           .issuer = li,
           .commission = "15",
           .settlement = at_once});
    ASSERT_THAT(rows(balances), ElementsAre("1001|打折卡|林雅芬|500|null", "2001|次卡|王建国|300|10"));

    // Both think again, and pay in more.
    top_up("1001", {"200"});
    top_up("2001", {"150", "5"});
    ASSERT_THAT(rows(balances), ElementsAre("1001|打折卡|林雅芬|700|0", "2001|次卡|王建国|450|15"));

    // Both have their hair cut. A count card proposes one use.
    charge_card("1001", {"68", zhang, "20.40", li, "6.80"});
    charge_card("2001", {"", zhang, "9", li, "3", at_once});
    ASSERT_THAT(rows(balances), ElementsAre("1001|打折卡|林雅芬|632|0", "2001|次卡|王建国|450|14"));

    // Two people walk in. The second pays twice as much, so the form proposes twice the commissions.
    charge_walk_in({"35.50", zhang, "10.65", li, "3.55"});
    charge_walk_in({"71", zhang, "", li, "", at_once});
    ASSERT_THAT(rows("SELECT je, mfstc, mfzltc FROM sfptsf ORDER BY bh"),
                ElementsAre("35.5|10.65|3.55", "71|21.3|7.1"));

    // Evening. What has Zhang earned? The line of a card that he issued shows what is on that card now.
    //   amounts  68 + 35.50 + 71 + 632 = 806.50
    //   owed     20.40 + 10.65 + 20    =  51.05
    //   paid     9 + 21.30             =  30.30
    show_work_of_first();
    ASSERT_THAT(
        exported_as("work"),
        ElementsAre("日期|服务项目|实收现金|应提成|已提成|说明",
                    date + "|剪发|68.00|20.40||卡号:1001 |   美发助理:小李",
                    date + "|剪发|||9.00|卡号:2001 |   美发助理:小李", date + "|剪发|35.50|10.65||美发助理:小李",
                    date + "|剪发|71.00||21.30|美发助理:小李", date + "|发卡|632.00|20.00||卡号:1001"));
    ASSERT_THAT(printed_as("work"),
                ElementsAre(AllOf(HasWords("青丝坊制表 日期"), HasWords("合计 806.50 51.05 30.30"))));

    // And what is in the till?
    //   taken  500 + 300 + 200 + 150 + 35.50 + 71    = 1256.50
    //   paid   15 + (9 + 3) + (21.30 + 7.10)         =   55.40
    //   owed   20 + (20.40 + 6.80) + (10.65 + 3.55)  =   61.40
    //   left   1256.50 - 55.40                       = 1201.10
    const auto takings = ElementsAre("科目|金额|说明", HasWords("收取现金|1256.50|"), HasWords("已提成现金|55.40|"),
                                     HasWords("应提成现金|61.40|"), HasWords("结余现金|1201.10|"));
    show_takings();
    ASSERT_THAT(exported_as("takings"), takings);
    ASSERT_THAT(printed_as("takings"), ElementsAre(AllOf(HasWords("收取现金 1256.50"), HasWords("已提成现金 55.40"),
                                                         HasWords("应提成现金 61.40"), HasWords("结余现金 1201.10"))));
    ASSERT_EQ(quit(), 0);
    EXPECT_EQ(program().readAll().toStdString(), "") << "The program has complained.";

    // The owner comes back for a last look, and everything is still there.
    log_in("sys", "Tr0ub4dor");
    acknowledge();  // that somebody has a birthday
    show_takings();
    // Named unlike the files there already: the file dialog would open its list of names that begin alike as the name
    // is typed, and keys still with an input method that hands them back late, as Fcitx 5 does, would miss it.
    ASSERT_THAT(exported_as("again"), takings);
    ASSERT_EQ(quit(), 0);
    EXPECT_THAT(rows(balances), ElementsAre("1001|打折卡|林雅芬|632|0", "2001|次卡|王建国|450|14"));
    EXPECT_THAT(rows("PRAGMA integrity_check"), ElementsAre("ok"));
}

INSTANTIATE_TEST_SUITE_P(InputMethods, DayTest,
                         testing::Values(InputMethod::none, InputMethod::fcitx5, InputMethod::ibus),
                         [](const auto& method) { return input_method_names.at(method.param); });

}  // namespace
}  // namespace perivane::test
