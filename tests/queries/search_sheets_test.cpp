// What all six sheets with a find button do alike.

#include <QApplication>
#include <algorithm>
#include <functional>

#include "harness/sample_shop.h"
#include "harness/search_sheets.h"
#include "harness/spreadsheets.h"
#include "runtime/core/decimal.h"

namespace perivane::test {
namespace {

using testing::Contains;

// Runs the six search sheets through the same checks, driven by one table that gives each sheet's
// menu item, help page, headings and number of rows. Every test loops over that table on a freshly
// filled shop and names the sheet at hand in its failure messages. The checks cover sorting and
// export, what is on the screen while a search reads, and how a sheet fits its surroundings. A new
// sheet joins them with one more entry, provided its list is dw_1 and has an amount column je.
constexpr auto card_headings = "卡号|姓名|生日|电话|身份证号|金额|次数|卡片类型|发卡日期|发卡人|提成金额|提成结清情况";

struct Sheet {
    const char* menu_item;
    const char* help_page;
    const char* headings;
    int rows;
};

// The rows are what a search of the sample shop finds, so a change to that data has to be followed
// here.
constexpr std::array sheets{
    Sheet{"m_cardinfom", "卡片信息维护", card_headings, 3},
    Sheet{"m_sfxxwh", "普通收费信息维护",
          "收费日期|服务项目|收取金额|美发师提成|美发助理提成|美发师|美发助理|提成结清情况", 2},
    Sheet{"m_cardinfo", "如何查看VIP卡信息、存钱和消费记录", card_headings, 3},
    Sheet{"m_sfcx", "收费信息查询", "日期|金额|说明", 4},
    Sheet{"m_yggztj", "如何查看每个员工的工作和提成情况", "日期|服务项目|实收现金|应提成|已提成|说明", 4},
    Sheet{"m_tjcx_jytj", "如何查看店铺所收现金", "科目|金额|说明", 4},
};

class SearchSheets : public ShopTest {
protected:
    SearchSheets() {
        sql(sample_shop);
        log_in();
    }

    /// Clicks the heading of the amounts, and tells whether they then stand in that order, under its arrow.
    static bool sorts_amounts(Grid& list, bool descending) {
        // Row 0 is the heading. The click sorts upwards first and downwards the next time, so a
        // caller has to ask for ascending before descending.
        click_cell(list, 0, "je_t");
        std::vector<Decimal> amounts;
        for (int row = 1; row <= list.row_count(); ++row) amounts.push_back(list.item(row, "je").decimal());
        const bool ascending = std::ranges::is_sorted(amounts);
        // Equal amounts are sorted both ways: 30, 30 would pass as descending without having
        // moved. A descending list must therefore not be ascending as well.
        const bool in_order = descending ? std::ranges::is_sorted(amounts, std::greater{}) && !ascending : ascending;
        return in_order && list.describe("p_sort.filename").contains(descending ? "down.bmp" : "up.bmp");
    }
};

TEST_F(SearchSheets, TheToolbarExportsEachListAsItStands) {
    for (const Sheet& each : sheets) {
        SCOPED_TRACE(each.menu_item);
        Window& sheet = open_sheet(each.menu_item);
        Grid& list = control<Grid>(sheet, "dw_1");
        find(sheet);
        ASSERT_EQ(list.row_count(), each.rows);
        EXPECT_TRUE(sorts_amounts(list, false));
        EXPECT_TRUE(sorts_amounts(list, true));

        // Taken after the second sorting, so the file must follow the order on the screen and not
        // the order of reading.
        const QStringList expected = QStringList{each.headings} + shown_rows(list);
        const QString file = each.menu_item + QString(".xlsx");
        expect_dialog([&](QWidget& /*dialog*/) { choose_file(file); });
        expect_box("提示", "输出成功!");
        click_toolbar("Excel");
        verify();
        EXPECT_EQ(spreadsheet_rows(file), expected);
    }
}

/// Counts what is painted in the program's windows.
class PaintCounter final : public QObject {
public:
    PaintCounter() { QApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QApplication::instance()->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(PaintCounter)

    int paints = 0;

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // The filter sits on the application and so sees the events of its widgets. Returning
        // false afterwards lets the painting go ahead.
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A search of all time may take seconds, in which the window would show nothing of the press that began it.
TEST_F(SearchSheets, EachShowsTheHourglassAndThePressedButtonBeforeItReads) {
    for (const Sheet& each : sheets) {
        SCOPED_TRACE(each.menu_item);
        if (std::string_view(each.menu_item) == "m_tjcx_jytj") continue;  // it reads figures into no list
        Window& sheet = open_sheet(each.menu_item);
        settle();
        // Counting starts after settle(), so that painting owed to the opening of the sheet is not
        // taken for an answer to the press.
        const PaintCounter painted;
        // Stays empty if the list is never read, and then counts as 0 below and fails the test.
        std::optional<int> paints_before_reading;
        Qt::CursorShape pointer = Qt::ArrowCursor;
        control<Grid>(sheet, "dw_1").on_retrieveend = [&](int /*rowcount*/) {
            paints_before_reading = painted.paints;
            pointer = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        };
        find(sheet);
        EXPECT_GT(paints_before_reading.value_or(0), 0);
        EXPECT_EQ(pointer, Qt::WaitCursor);
        // The handler refers to locals of this pass, so the sheet is closed before they go.
        sheet.close_window();
    }
}

TEST_F(SearchSheets, EachFitsTheScreenAndHasItsHelpPageAndItsListToPrint) {
    for (const Sheet& each : sheets) {
        SCOPED_TRACE(each.menu_item);
        Window& sheet = open_sheet(each.menu_item);
        const QWidget& holder = *sheet.parentWidget();
        // A widget's geometry is given in the coordinates of its parent, hence the comparison with
        // the parent's own rectangle.
        EXPECT_TRUE(holder.parentWidget()->rect().contains(holder.geometry()));
        EXPECT_EQ(sheet.tag(), each.help_page);
        // The earlier sheets are still open here, so the global grid has to move on to the newest
        // one.
        EXPECT_EQ(globals().g_dw.get(), &control<Grid>(sheet, "dw_1"));
        EXPECT_THAT(toolbar_texts(), Contains("打印"));
    }
}

}  // namespace
}  // namespace perivane::test
