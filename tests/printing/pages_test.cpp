// What comes out on paper, read back from PDF files.

#include <QDir>

#include "contracts/functions.h"
#include "printing/print_test.h"
#include "runtime/output/page_range.h"
#include "runtime/output/print_job.h"

namespace perivane::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// A page's words come back joined by single blanks, so expected text is built the same way.
const QString headings = "卡号 姓名 金额";

// Each row starts with a blank, so the result can follow the headings directly: lines(1, 2) gives
// " K1 林雅芬 1.10 K2 林雅芬 1.10". A shorter form stands for a page that holds only some of the
// columns.
QString lines(int first, int last, const QString& form = "K%1 林雅芬 1.10") {
    QString text;
    for (int row = first; row <= last; ++row) text += ' ' + QString(form).replace("%1", QString::number(row));
    return text;
}

class Pages : public PrintTest {
protected:
    // Tests call this directly when a message or a cancel is expected, because printed_by() goes
    // on to read a finished PDF.
    static void print(const PrintSettings& settings) {
        grid().set_print_settings(settings);
        print_rows(grid());
    }

    Printout printed_with(const PrintSettings& settings) {
        return printed_by([&] { print(settings); });
    }
};

// The toolbar prints the list as it is, under the shop's heading.
TEST_F(Pages, EveryPageHasTheHeadingsAndTheLastTheTotals) {
    activemenu("14", &grid());
    const Printout printout = printed_by([] { click_toolbar("打印"); });
    EXPECT_EQ(printout.paper, "595 x 842 pts (A4)");
    const QString shop = "青丝坊制表 ";
    // The shop's heading takes the room of one row, so a page holds 45 rows instead of 46. The
    // total is 120 times 1.10.
    EXPECT_THAT(printout.pages, ElementsAre(shop + headings + lines(1, 45), shop + headings + lines(46, 90),
                                            shop + headings + lines(91, 120) + " 合计 132.00"));
    // The heading was added for this printout only, and the list's own definition must stay
    // without one.
    EXPECT_EQ(grid().definition().print.heading.text, "");
}

TEST_F(Pages, TotalsThatDoNotFitGoOnAPageOfTheirOwn) {
    set_row_count(45);
    // 45 rows leave room for the totals, while 46 fill the page and push them onto a second one,
    // which repeats the headings. An empty list still prints one page, with no sum beside the
    // label.
    EXPECT_THAT(printed_with({}).pages, ElementsAre(headings + lines(1, 45) + " 合计 49.50"));
    set_row_count(46);
    EXPECT_THAT(printed_with({}).pages, ElementsAre(headings + lines(1, 46), headings + " 合计 50.60"));
    set_row_count(0);
    EXPECT_THAT(printed_with({}).pages, ElementsAre(headings + " 合计"));
}

TEST_F(Pages, ColumnsThatDoNotFitAreContinuedOnTheNextPage) {
    set_row_count(40);
    const Printout printout = printed_with({.paper_size = a5});
    EXPECT_EQ(printout.paper, "420 x 595 pts (A5)");
    // Two of the three columns fit across A5. Both parts of rows 1 to 31 come out before row 32,
    // and the totals line is split like the rows: label on one page, 44.00 on the next.
    EXPECT_THAT(printout.pages, ElementsAre("卡号 姓名" + lines(1, 31, "K%1 林雅芬"), "金额" + lines(1, 31, "1.10"),
                                            "卡号 姓名" + lines(32, 40, "K%1 林雅芬") + " 合计",
                                            "金额" + lines(32, 40, "1.10") + " 44.00"));
}

TEST_F(Pages, TheHeadingStandsOverEveryPageWithinTheMargins) {
    set_row_count(40);
    const auto heading = [](const QString& text) { return PageHeading{text, {20, 10, 2500, 68}, {.points = 7}}; };
    const QString shop = "青丝坊制表 ";
    EXPECT_THAT(printed_with({.paper_size = a5, .heading = heading("青丝坊制表")}).pages,
                ElementsAre(shop + "卡号 姓名" + lines(1, 30, "K%1 林雅芬"), shop + "金额" + lines(1, 30, "1.10"),
                            shop + "卡号 姓名" + lines(31, 40, "K%1 林雅芬") + " 合计",
                            shop + "金额" + lines(31, 40, "1.10") + " 44.00"));

    // 92 characters without a blank, so the first word of the page is the whole heading as
    // printed, cut off with an ellipsis.
    const QString too_wide = QString("青丝坊").repeated(30) + "制表";
    const QString first_word =
        printed_with({.paper_size = a5, .heading = heading(too_wide)}).pages.value(0).section(' ', 0, 0);
    EXPECT_THAT(first_word.toStdString(), AllOf(StartsWith("青丝坊青丝坊"), EndsWith("…")));
}

TEST_F(Pages, RangeAndCopiesChooseThePages) {
    // The range is printed in page order whatever order it was typed in, and each copy is complete
    // before the next begins: 2, 3, 2, 3. A landscape page holds 31 rows, so page 2 starts at row
    // 32.
    const Printout printout = printed_with({.orientation = PrintSettings::landscape, .copies = 2, .page_range = "3,2"});
    EXPECT_EQ(printout.paper, "842 x 595 pts (A4)");
    const QString second = headings + lines(32, 62);
    const QString third = headings + lines(63, 93);
    EXPECT_THAT(printout.pages, ElementsAre(second, third, second, third));
}

TEST_F(Pages, MarginsAndZoomDecideHowMuchAPageHolds) {
    // Zero or negative zoom and copies, and an unknown paper size, print like the defaults, on 3
    // pages. A side margin that pushes one column out doubles the 3 pages to 6.
    const std::pair<PrintSettings, int> cases[] = {
        {{.zoom = 50}, 2},
        {{.zoom = 0, .copies = 0}, 3},
        {{.zoom = -5, .copies = -1}, 3},
        {{.paper_size = 12345}, 3},
        {{.margin_top = 1510}, 4},
        {{.margin_bottom = 1510}, 4},
        {{.margin_left = 1038}, 6},
        {{.margin_right = 1038}, 6},
        {{.margin_left = 2941}, 3 * 6},  // each column is wider than the room, and is cut in two
    };
    for (int number = 0; const auto& [settings, pages] : cases)
        EXPECT_EQ(printed_with(settings).pages.size(), pages) << "case " << number++;
}

TEST_F(Pages, WhatCannotBePrintedIsReportedBeforeAnyQuestion) {
    // No answer to a file dialog is lined up here, since these settings must be refused before a
    // name is asked for.
    const std::pair<PrintSettings, const char*> cases[] = {
        {{.margin_top = 15100}, "排不下"},
        {{.margin_left = 17300}, "排不下"},
        {{.margin_top = 3000, .zoom = 9999}, "排不下"},
        {{.page_range = "abc"}, "打印范围不正确"},
        {{.page_range = "4-999999999"}, "一共只有 3 页"},
    };
    for (const auto& [settings, reason] : cases) {
        expect_box("错误", HasSubstr(reason));
        print(settings);
        verify();
    }
}

TEST_F(Pages, AFailureIsReportedAndACancelIsNot) {
    expect_cancelled_file_dialog();
    print({});
    // 34 copies of 3 pages make 102. After the answer No, no further message is expected.
    expect_box("提示", "共有 102 页，确实要打印吗?", QMessageBox::No);
    print({.copies = 34});

    // The name is taken only once its suffix has been added.
    QDir().mkdir("taken.pdf");
    // A directory has that name, so the file counts as existing, and writing still fails after the
    // operator agrees to replace it.
    expect_file_dialog("taken");
    expect_box("提示", HasSubstr("已经存在"), QMessageBox::Yes);
    expect_box("错误", HasSubstr("打印失败\r\n无法写入"));
    print({});

    substitute_printers({{.name = "Unplugged"}});
    expect_box("错误", "打印失败\r\n找不到打印机“Unplugged”");
    print({});
    substitute_printers({});
    expect_box("错误", "打印失败\r\n没有可用的打印机");
    print({});
}

TEST_F(Pages, EveryListOfTheShopFitsAcrossA4) {
    for (const char* name : {"d_cx_card", "d_cx_belkor", "d_cx_gzyy", "d_cx_jyfx", "d_belkor_ptsf_wh"}) {
        const DataStore list(name);
        // No rows are loaded here, so a second page could come only from columns that do not fit
        // across.
        EXPECT_EQ(Pagination(list).page_count(), 1) << name;
    }
}

TEST(PageRange, ReadsWhatAnOperatorTypes) {
    // Pages come back in ascending order without repeats, so "4, 1 - 2,2," gives 1, 2, 4. An open
    // end runs to the first or last page, and an end past the last page is cut back to it.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {1, 2, 3, 4, 5}},
        {"  ", {1, 2, 3, 4, 5}},
        {"2", {2}},
        {"4, 1 - 2,2,", {1, 2, 4}},
        {"4-", {4, 5}},
        {"-2", {1, 2}},
        {"5-99", {5}},
        {"１，３～４、５", {1, 3, 4, 5}},
        {"6", {}},
    };
    for (const auto& [range, pages] : cases) EXPECT_EQ(pages_in_range(range, 5), pages) << range;
    // Unreadable text gives nullopt, unlike "6" above, which is well formed but names no page of
    // the five and gives an empty list.
    for (const char* nonsense : {"0", "-", "3-1", "1-2-3", "1 2", "1,x", "1.5", "99999999999"})
        EXPECT_EQ(pages_in_range(nonsense, 5), std::nullopt) << nonsense;
}

}  // namespace
}  // namespace perivane::test
