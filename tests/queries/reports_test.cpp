// The charge query, the staff statistics and the business statistics.

#include "harness/sample_shop.h"
#include "harness/search_sheets.h"
#include "harness/spreadsheets.h"
#include "runtime/core/clock.h"
#include "runtime/core/decimal.h"
#include "runtime/drawing/units.h"
#include "runtime/windows/edit_mask.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

class Reports : public ShopTest {
protected:
    Reports() {
        sql(sample_shop);
        log_in();
    }

    static Grid& list_of(Window& sheet) { return control<Grid>(sheet, "dw_1"); }

    // Expects the message, an empty list and an empty result line. A caller should have rows
    // listed beforehand, or the empty list proves little.
    void expect_failure(Window& sheet, const char* reason) {
        expect_box("提示", HasSubstr(reason));
        EXPECT_THAT(find(sheet), IsEmpty());
        EXPECT_EQ(result_line(sheet), "");
        verify();
    }
};

TEST_F(Reports, TheChargeQueryListsTodaysCashAndNothingPaidFromACard) {
    Window& sheet = open_sheet("m_sfcx");
    // A deposit without card or amount must still get its line, with those places left blank.
    sql("INSERT INTO sfczjl (czrq) VALUES ('2024-03-05 09:00:00')");
    // Searching twice shows that the second search replaces the first list instead of adding to
    // it.
    find(sheet);
    EXPECT_THAT(
        find(sheet),
        ElementsAre("2024-03-05|500.00|卡号:1001 |   充值", "2024-03-05|2000.00|卡号:1003 |   发卡",
                    "2024-03-05|60.00|服务项目:剪发 |   美发师:张师傅 |   美发助理:",
                    "2024-03-05|288.50|服务项目:染发 |   美发师:王丽华 |   美发助理:小李", "2024-03-05||卡号: |   "));
    // 500.00 + 2000.00 + 60.00 + 288.50; the deposit without an amount adds nothing.
    EXPECT_EQ(shown_row(list_of(sheet), 0), "2848.50");
    EXPECT_EQ(result_line(sheet), "共找到 5 笔收费记录");
    // Nothing of the list goes into the shop's file, which the owner copies as the backup.
    EXPECT_THAT(rows("SELECT count(*) FROM belkor_temp"), ElementsAre("0"));

    sheet.close_window();
    EXPECT_EQ(list_of(open_sheet("m_sfcx")).row_count(), 0);
}

TEST_F(Reports, TheChargeQueryExportsEveryDescriptionWhole) {
    // Both charges have the same day, service and amount, so only the names at the end of the
    // descriptions tell them apart.
    sql("INSERT INTO sfptsf (sfrq, fwxm, je, mfsmz, mfzlmz) VALUES"
        " ('2024-03-05 10:00:00', '头皮深层护理', 300, '欧阳娜娜', '上官婉儿'),"
        " ('2024-03-05 11:00:00', '头皮深层护理', 300, '司马相如', '诸葛亮亮')");
    Window& sheet = open_sheet("m_sfcx");
    find(sheet);
    expect_dialog([](QWidget& /*dialog*/) { choose_file("takings.xlsx"); });
    expect_box("提示", "输出成功!");
    click_toolbar("Excel");
    verify();
    const QStringList exported = spreadsheet_rows("takings.xlsx");
    // The file must hold the column headings and then the rows as the list shows them, in the same
    // order.
    EXPECT_EQ(exported, QStringList{"日期|金额|说明"} + shown_rows(list_of(sheet)));
    EXPECT_THAT(exported,
                IsSupersetOf({"2024-03-05|300.00|服务项目:头皮深层护理 |   美发师:欧阳娜娜 |   美发助理:上官婉儿",
                              "2024-03-05|300.00|服务项目:头皮深层护理 |   美发师:司马相如 |   美发助理:诸葛亮亮"}));
}

TEST_F(Reports, APeriodRunsFromTheFirstSecondOfItsFirstDayToTheLastOfItsLast) {
    // The four amounts name their rows. 1 and 2 lie on either side of the start of 1 March, 3 and
    // 4 on either side of the end of 2 March, and they are spread over both tables that the query
    // reads.
    sql("DELETE FROM sfczjl; DELETE FROM sfptsf;"
        "INSERT INTO sfczjl (czrq, je) VALUES ('2024-02-29 23:59:59', 1), ('2024-03-02 23:59:59', 3);"
        "INSERT INTO sfptsf (sfrq, je) VALUES ('2024-03-01 00:00:00', 2), ('2024-03-03 00:00:00', 4)");
    Window& sheet = open_sheet("m_sfcx");
    // Without a to date the period is the single first day, so 2 March alone gives 3.00. Without a
    // from date the to date is ignored and everything is listed. A reversed period finds nothing.
    for (const auto& [from, to, amounts] : std::vector<std::array<QString, 3>>{
             {"20240301", "20240302", "2.00 3.00"},
             {"20240302", "", "3.00"},
             {"", "20240301", "1.00 2.00 3.00 4.00"},
             {"20240302", "20240301", ""},
         }) {
        find_between(sheet, from, to);
        EXPECT_EQ(column_of(list_of(sheet), "je"), amounts) << from.toStdString() << " to " << to.toStdString();
    }
    EXPECT_EQ(result_line(sheet), "没有找到符合条件的收费信息");

    // A day typed in part covers no period: the search does not run, and the cursor waits in the field.
    find_between(sheet, "20240301", "20240302");
    enter(sheet, "em_1", "202403");
    expect_box("提示", "请输入完整的日期，例如 2024-03-05。");
    find(sheet);
    // The refused search leaves the rows of the previous one in the list.
    EXPECT_EQ(column_of(list_of(sheet), "je"), "2.00 3.00");
    EXPECT_TRUE(control<EditMask>(sheet, "em_1").hasFocus());
}

TEST_F(Reports, StaffStatisticsCountEachPersonInTheirPost) {
    // Two charges fall on the last day of the period searched further down, one in its first
    // second and one in its last. They differ in sfytc, which decides whether a commission is
    // listed as paid.
    sql("INSERT INTO dravenngzyy VALUES ('O''Neil', '学徒');"
        "INSERT INTO sfptsf (sfrq, je, mfzltc, mfzlmz, sfytc) VALUES"
        "('2024-03-31 23:59:59', 9, 1, 'O''Neil', '已立即结清'), ('2024-03-31 00:00:00', 9, 1, 'O''Neil', NULL)");
    Window& sheet = open_sheet("m_yggztj");
    Grid& staff = control<Grid>(sheet, "dw_2");
    Grid& work = list_of(sheet);

    // Nobody has been clicked yet, so the search counts for the first person on the staff list.
    EXPECT_THAT(find(sheet),
                ElementsAre("2024-03-01|剪发||8.00||卡号:1002 |   美发助理:小李",
                            "2024-03-05|剪发|48.00|9.60||卡号:1001 |   美发助理:小李",
                            "2024-03-05|剪发|60.00|12.00||美发助理:", "2024-03-01|发卡|300.00|15.00||卡号:1002"));
    EXPECT_EQ(result_line(sheet), "张师傅的工作情况如下：");
    find_between(sheet, "", "20240101");
    EXPECT_EQ(shown_row(work, 5), "2024-01-08|发卡|1092.00||50.00|卡号:1001");
    // Amounts, commission owed and commission paid. The owed part is 8.00 + 9.60 + 12.00 + 15.00 =
    // 44.60. All the work is counted although the to date is earlier, because the from date is
    // empty.
    EXPECT_EQ(shown_row(work, 0), "1500.00|44.60|50.00");

    enter(sheet, "em_1", "20240302");
    enter(sheet, "em_2", "20240331");
    // Picking a person lists their work at once for the period in the fields, without another
    // search. Work as stylist and as assistant both count, and the description names the other
    // one.
    click_cell(staff, 2, "gzzl");
    EXPECT_THAT(shown_rows(work), ElementsAre("2024-03-05|剪发|48.00|2.40||卡号:1001 |   美发师:张师傅",
                                              "2024-03-05|染发|288.50||14.43|美发师:王丽华"));
    press(Qt::Key_End, Qt::ControlModifier);
    // Only the charge of 23:59:59 appears, with its commission in the paid column. The one whose
    // sfytc is NULL gets no line.
    EXPECT_THAT(shown_rows(work), ElementsAre("2024-03-31||9.00||1.00|美发师:"));

    click_cell(staff, 0, "rrxm_t");
    find(sheet);
    // The quote in the name must come through the search and into the result line unchanged.
    EXPECT_EQ(result_line(sheet), "O'Neil的工作情况如下：");
}

/// A list's first row and its count when it was first painted with rows in it.
class FirstPainted final : public QObject {
public:
    // A scroll area receives its paint events on its viewport, so that is the widget to watch. The
    // list has to outlive this object, whose destructor uses it again.
    explicit FirstPainted(Grid& list) : list_(list) { list.viewport()->installEventFilter(this); }
    ~FirstPainted() override { list_.viewport()->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(FirstPainted)

    QString row;
    int count = 0;

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // The filter runs before the viewport handles the event, so it reads the rows that are
        // about to be painted. Paints of an empty list are passed over, and once count is set
        // later ones change nothing.
        if (event->type() == QEvent::Paint && count == 0 && list_.row_count() > 0) {
            row = shown_row(list_, 1);
            count = list_.row_count();
        }
        // False passes the event on, so the list is still painted.
        return false;
    }

    Grid& list_;
};

// A long list of work is painted before it has all been read, with the first page that it will have once sorted: the
// card charges due at month end, though one paid at once was made first.
TEST_F(Reports, StaffStatisticsPaintALongListAsItWillStand) {
    constexpr int charges = 40'000;
    // One charge a minute, odd ones paid at once and even ones due at month end. The first by time
    // is therefore a paid one, while the first in the sorted list is the second charge, with 4.00
    // in the owed column.
    sql(QString("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO sfsfgl (kh, sfrq, fwxm, je, mfstc, mfsmz, sfytc) SELECT '1001', "
                "datetime('2000-01-01', i || ' minutes'), '剪发', 20, 4, '张师傅', "
                "iif(i % 2, '已立即结清', '月底一次结清') FROM n")
            .arg(charges));
    Window& sheet = open_sheet("m_yggztj");
    Grid& work = list_of(sheet);
    // Has to be watching before the search starts, or the first paint is missed.
    const FirstPainted painted(work);
    find_between(sheet, "", "");
    EXPECT_GT(painted.count, 0);
    // Fewer than half the rows at the first paint proves that reading was still going on.
    EXPECT_LT(painted.count, charges / 2);
    EXPECT_EQ(painted.row, "2000-01-01|剪发|20.00|4.00||卡号:1001 |   美发助理:");
    EXPECT_EQ(shown_row(work, 1), painted.row);
}

TEST_F(Reports, StaffStatisticsOfferThisMonthAndNeedSomebodyToCount) {
    // The clock is set before the sheet opens, because the sheet fills in its dates on opening.
    // 2024 is a leap year, so February ends on the 29th.
    set_clock(DateTime({2024, 2, 10}));
    sql("DELETE FROM dravenngzyy");
    Window& sheet = open_sheet("m_yggztj");
    auto& to = control<EditMask>(sheet, "em_2");
    EXPECT_EQ(control<EditMask>(sheet, "em_1").text(), "2024-02-01");
    EXPECT_EQ(to.text(), "2024-02-29");

    // Entering just a tab empties the field and leaves it. Empty is allowed, and the month's end
    // is offered again when the operator comes back.
    enter(sheet, "em_2", "\t");
    EXPECT_EQ(to.text(), "");
    click(to);
    EXPECT_EQ(to.text(), "2024-02-29");

    expect_box("提示", "请首先选择要统计的员工");
    find(sheet);
    EXPECT_EQ(result_line(sheet), "");
    enter(sheet, "em_2", "202402");  // the month's end does not fill in what was typed in part
    expect_box("提示", "请输入完整的日期，例如 2024-03-05。");
    // Leaving the field is what brings up the message here. The partial text stays, and so does
    // the cursor.
    press(Qt::Key_Tab);
    EXPECT_EQ(to.text(), "2024-02-");
    EXPECT_TRUE(to.hasFocus());
}

TEST_F(Reports, BusinessStatisticsCountEveryCommission) {
    // Only one of the two commissions is given and no amount, so this charge shows up in the paid
    // commission alone.
    sql("INSERT INTO sfsfgl (sfrq, mfzltc, sfytc) VALUES ('2024-03-04 00:00:00', 0.07, '已立即结清')");
    Window& sheet = open_sheet("m_tjcx_jytj");
    // What is left is cash taken less commission paid: 2848.50 - 72.13 = 2776.37. The 124.00 still
    // owed is not taken off.
    EXPECT_THAT(find(sheet),
                ElementsAre("收取现金|2848.50|  收取的所有现金，包括发卡、充值和收费时收取的现金",
                            "已提成现金|72.13|  已提成的所有现金，包括发卡、VIP收费和普通收费时提成的现金",
                            "应提成现金|124.00|  应提成的所有现金，包括发卡、VIP收费和普通收费时应提成的现金",
                            "结余现金|2776.37|  结余现金=收取现金-已提成现金"));
    EXPECT_EQ(result_line(sheet), "分析完成");

    // On 4 March nothing was taken and 0.07 paid, so the balance is negative. A period that covers
    // nothing gives zeros, not blanks.
    for (const auto& [from, to, amounts] : std::vector<std::array<QString, 3>>{
             {"", "20240101", "4148.50 212.20 149.00 3936.30"},
             {"20240304", "", "0.00 0.07 0.00 -0.07"},
             {"20240305", "20240301", "0.00 0.00 0.00 0.00"},
         }) {
        SCOPED_TRACE(from.toStdString() + " to " + to.toStdString());
        find_between(sheet, from, to);
        EXPECT_EQ(column_of(list_of(sheet), "je"), amounts);
    }
}

// Each commission is owed to somebody on the staff list, so the staff statistics of all of them must add up to the
// business statistics: one commission of a pair left empty takes nothing from the other.
TEST_F(Reports, BusinessStatisticsPayAndOweWhatTheStaffEarned) {
    // Each charge leaves one commission NULL. In SQL, NULL + 3 is NULL, so adding the pair without
    // replacing NULL would lose the 3.
    sql("INSERT INTO sfsfgl (kh, sfrq, fwxm, je, mfstc, mfzltc, mfsmz, mfzlmz, sfytc) VALUES"
        "('1003', '2024-03-04 12:00:00', '护理', 30, NULL, 3, '王丽华', '陈晓', '已立即结清');"
        "INSERT INTO sfptsf (sfrq, fwxm, je, mfstc, mfzltc, mfsmz, mfzlmz, sfytc) VALUES"
        "('2024-03-05 23:59:59', '洗发', 20, 4.05, NULL, '王丽华', NULL, '已立即结清'),"
        "('2024-02-03 08:00:00', '洗发', 20, NULL, 1.5, NULL, '陈晓', '月底一次结清')");
    for (const auto& [from, to] : std::vector<std::pair<QString, QString>>{{"20240305", ""},
                                                                           {"20240304", "20240304"},
                                                                           {"20240203", "20240305"},
                                                                           {"", ""},
                                                                           {"20240201", "20240202"}}) {
        SCOPED_TRACE(from.toStdString() + " to " + to.toStdString());
        // Both sums start again from zero for each period.
        Decimal owed;
        Decimal paid;
        Window& staff_sheet = open_sheet("m_yggztj");
        Grid& staff = control<Grid>(staff_sheet, "dw_2");
        Grid& work = list_of(staff_sheet);
        find_between(staff_sheet, from, to);
        // Stops the test if the staff list is not complete; with nobody to click, the loop would
        // compare zeros.
        ASSERT_EQ(staff.row_count(), 4);
        for (int person = 1; person <= staff.row_count(); ++person) {
            // The click lists this person's work, which the inner loop then adds up, owed and paid
            // apart.
            click_cell(staff, person, "rrxm");
            for (int row = 1; row <= work.row_count(); ++row) {
                owed += work.item(row, "tcje").decimal();
                paid += work.item(row, "ytcje").decimal();
            }
        }
        Window& business_sheet = open_sheet("m_tjcx_jytj");
        Grid& figures = list_of(business_sheet);
        find_between(business_sheet, from, to);
        // Row 2 is the commission paid and row 3 the commission owed. Decimals compared as text
        // must agree to the last digit, and a failure shows both figures.
        EXPECT_EQ(figures.item(2, "je").decimal().to_string(), paid.to_string());
        EXPECT_EQ(figures.item(3, "je").decimal().to_string(), owed.to_string());
    }
}

TEST_F(Reports, TotalsAreExactToTheFen) {
    // Added up in floating point, these amounts come out more than a yuan wrong.
    sql("DELETE FROM sfczjl; DELETE FROM sfptsf;"
        "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
        "INSERT INTO sfptsf (sfrq, je) SELECT '2024-03-05 00:00:00', 999999999.99 FROM n");
    Window& charges = open_sheet("m_sfcx");
    find(charges);
    // 10000 times 999999999.99. The totals line of the list and the figure summed for the business
    // statistics below must both give it exactly.
    EXPECT_EQ(shown_row(list_of(charges), 0), "9999999999900.00");
    Window& business = open_sheet("m_tjcx_jytj");
    find(business);
    EXPECT_EQ(list_of(business).item(1, "je").text(), "9999999999900.00");
}

TEST_F(Reports, BusinessStatisticsHaveRoomForTheTakingsOfManyYears) {
    Grid& figures = list_of(open_sheet("m_tjcx_jytj"));
    const QFontMetrics metrics = figures.fontMetrics();
    // The column's width is in layout units and is converted to pixels, to compare it with the
    // text as the list's own font draws it.
    EXPECT_GT(pixels_across(figures.describe("je.width").toInt()), metrics.horizontalAdvance("123456789.00"));
}

TEST_F(Reports, AFailedQueryLeavesNoStaleRows) {
    // Each menu item is paired with a table that its search reads, so renaming that table makes
    // the query fail.
    for (const auto& [menu_item, table] : {std::pair{"m_sfcx", "sfptsf"}, {"m_yggztj", "sfsfgl"}}) {
        SCOPED_TRACE(table);
        Window& sheet = open_sheet(menu_item);
        const QStringList listed = find(sheet);
        // There must be rows to begin with, otherwise the empty list after the failure would prove
        // nothing.
        ASSERT_THAT(listed, testing::Not(IsEmpty()));

        sql(QString("ALTER TABLE %1 RENAME TO mislaid").arg(table));
        expect_failure(sheet, "数据库操作失败");
        sql(QString("ALTER TABLE mislaid RENAME TO %1").arg(table));
        // With the table back under its name, the same sheet must list what it did before, so a
        // failure leaves nothing behind that blocks the next search.
        EXPECT_EQ(find(sheet), listed);
    }
}

TEST_F(Reports, AFailedSumShowsNoFigures) {
    Window& sheet = open_sheet("m_tjcx_jytj");
    const QStringList figures = find(sheet);
    sql("ALTER TABLE sfsfgl RENAME TO mislaid");
    // Only one of the tables behind the figures is gone, yet none of the four lines may appear: a
    // sum that lacks a part would look like a valid result.
    expect_failure(sheet, "数据库操作失败");
    sql("ALTER TABLE mislaid RENAME TO sfsfgl");
    EXPECT_EQ(find(sheet), figures);
}

}  // namespace
}  // namespace perivane::test
