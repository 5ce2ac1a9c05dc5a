// The query window over the card list, worked by keys and mouse.

#include "contracts/query_window.h"

#include <QApplication>
#include <QListWidget>

#include "harness/gallery.h"
#include "harness/sample_shop.h"
#include "harness/shop_test.h"
#include "runtime/data/layouts.h"
#include "runtime/drawing/colours.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Opens the query window on a grid of cards, fills in conditions as a user would, and checks which
// rows the grid holds afterwards. The request carries a pointer to the grid and the base
// statement. The window adds its conditions to that statement and reads the grid again, so a test
// looks at cards once work_in_window has returned. Changing request.sqltext changes the starting
// point of the searches that follow in the same test.
class QueryWindow : public ShopTest {
protected:
    QueryWindow() {
        sql(sample_shop);
        start();
        cards.set_data_object("d_cx_card");
        cards.set_transaction(sqlca());
        // The statement can be read only after set_data_object has given the grid its definition.
        // The ORDER BY fixes the order of the numbers found, and makes the window put its
        // conditions in the middle of the text.
        request = {.dw = &cards, .sqltext = cards.definition().select + " ORDER BY kh"};
    }

    void work_in_window(const std::function<void(Grid& terms)>& work) {
        // The work is registered before the window opens and runs while it is up.
        expect_dialog([&](QWidget& dialog) { work(control<Grid>(dialog, "dw_term")); });
        open_window("w_morvanec_wncx", request);
        verify();
    }

    static void click_button(const QString& name) { click(control<QWidget>(window("w_morvanec_wncx"), name)); }

    /// Types the keys, and clicks the query button while the last cell is still being typed in.
    QStringList cards_found_by(const QString& keys) {
        work_in_window([&](Grid& /*terms*/) {
            type_text(keys);
            click_button("cb_3");
        });
        return card_numbers();
    }

    QStringList card_numbers() const {
        QStringList numbers;
        for (int row = 1; row <= cards.row_count(); ++row) numbers << cards.item(row, "kh").text();
        return numbers;
    }

    /// Opens the list of a cell and clicks one of its lines, from 0.
    static void pick(Grid& terms, const QString& column, int line) {
        click_cell(terms, 1, column);
        // F4 is sent only if the click has not opened the list by itself.
        if (!QApplication::activePopupWidget()) press(Qt::Key_F4);
        auto* list = qobject_cast<QListWidget*>(QApplication::activePopupWidget());
        // A failed ASSERT leaves only this function, and the caller goes on with its next step.
        ASSERT_NE(list, nullptr);
        // A line out of view has its rectangle outside the viewport, and a click there would miss
        // it.
        list->scrollToItem(list->item(line));
        save_to_gallery(*list, "dw_term_" + column);
        click(*list->viewport(), list->visualItemRect(list->item(line)).center());
    }

    Grid cards;
    wncx_dw request;
};

TEST_F(QueryWindow, FindsCardsByTextNumberAndDate) {
    // Each \n is Enter, which leads from field to operator to value and on to a new line. The
    // fourth entry thus sets two conditions that must both hold: issued after 2024-01-08 and not
    // of the type 次卡, which leaves 1003. The fifth compares with a day that does not exist, and
    // finds nothing even with <>.
    const std::pair<const char*, QStringList> cases[] = {
        {"姓名\n=\n赵建国", {"1002"}},
        {"金额\n>=\n 1092 ", {"1001", "1003"}},
        {"生日\n=\n1986-3-20", {"1001"}},
        {"发卡日期\n>\n2024-01-08\n卡片类型\n<>\n\"次卡\"\n", {"1003"}},
        {"生日\n<>\n2024-02-30", {}},
        {"姓名\n=\n\n金额\n\n5", {"1001", "1002", "1003"}},  // neither condition is complete
    };
    for (const auto& [keys, found] : cases) EXPECT_EQ(cards_found_by(keys), found) << keys;

    // The OR needs parentheses before a condition is added. Without them AND would bind to kh =
    // '1002' alone, and 1001 would be found whatever its amount.
    request.sqltext.replace(" ORDER", " WHERE kh = '1001' OR kh = '1002' ORDER");
    EXPECT_THAT(cards_found_by("次数\n>\n0"), ElementsAre("1002"));
    EXPECT_THAT(cards_found_by("金额\n<\n500"), ElementsAre("1002"));
    // The condition on 次数 from the search before is absent, because the window starts from the
    // request and not from the grid's last statement.
    EXPECT_TRUE(cards.definition().select.endsWith("'1002')  and  card.je  <  500  ORDER BY kh"));
}

TEST_F(QueryWindow, FindsCardsByACodeChosenWithTheMouse) {
    work_in_window([](Grid& terms) {
        // Lines count from 0, so 11 is the twelfth field.
        pick(terms, "fildname", 11);
        pick(terms, "opretor", 0);
        pick(terms, "value", 1);
        EXPECT_EQ(shown_row(terms, 1), "提成结清情况|=|已立即结清");
        click_button("cb_3");
    });
    EXPECT_THAT(card_numbers(), ElementsAre("1001"));
}

TEST_F(QueryWindow, NoValueLeavesItsLiteral) {
    for (const char* value :
         {"x' OR '1'='1", "a~' OR 1=1 --", "a~", "a'; DELETE FROM card; /*", "CONVERT(DATE,x", ":a ?"}) {
        SCOPED_TRACE(value);
        // The value is bound as a parameter and so stored exactly as it stands. The search below
        // finds the card only if its literal reads back as the same text.
        ASSERT_TRUE(database().execute_and_commit("UPDATE card SET sfzh = ? WHERE kh = '1002'", {value}));
        EXPECT_THAT(cards_found_by(QString("身份证号\n=\n") + value), ElementsAre("1002")) << value;
        // None of these texts is a date, so the comparison must find nothing. A text that ended
        // its literal early could bring in cards here.
        EXPECT_THAT(cards_found_by(QString("生日\n>\n") + value), IsEmpty()) << value;
    }

    // A comment that the base statement leaves open must not swallow the condition up to a mark in its value.
    const QString base = request.sqltext.section(" ORDER", 0, 0);
    for (const auto& [comment, value] :
         {std::pair{" -- all", "\nWHERE kh > 0 --"}, {" /* all", "*/ WHERE kh > 0 --"}}) {
        request.sqltext = base + comment;
        work_in_window([value = value](Grid& terms) {
            type_text("姓名\n=\n");
            // Set directly, because a typed line break would act as Enter and leave the cell.
            terms.set_item(1, "value", value);
            click_button("cb_3");
        });
        EXPECT_THAT(card_numbers(), IsEmpty()) << comment;
    }

    work_in_window([](Grid& terms) {
        type_text("金额\n<\n0\n金额\n<\n0\n");
        // Neither this field nor the operator below is one that the lists offer. Both conditions
        // are dropped and the statement stays as it was requested.
        terms.set_item(1, "fildname", "1 = 0 AND je");
        terms.set_item(2, "opretor", "= 1 +");
        click_button("cb_3");
    });
    EXPECT_EQ(cards.definition().select, request.sqltext);
}

TEST_F(QueryWindow, AWrongConditionKeepsTheWindowAndTheGrid) {
    // Fills the grid first, so that there is a former state for the refused search to leave alone.
    cards.retrieve();
    const QString former_select = cards.definition().select;
    work_in_window([&](Grid& terms) {
        type_text("金额\n>\n12a\n");
        expect_box("错误提示", "输入的数值类型不对！");
        expect_box("提示", "检索条件设定错误!");
        click_button("cb_3");
        // Enter after 12a had moved on to a second line, so row 1 means that the window went back
        // to the condition it refused.
        EXPECT_EQ(terms.current_row(), 1);
        EXPECT_EQ(cards.definition().select, former_select);

        click_cell(terms, 1, "value");
        // The tabs carry the focus from the cells to the query button, and the blank presses it.
        type_text("1500\t\t\t\t\t\t ");
    });
    EXPECT_THAT(card_numbers(), ElementsAre("1003"));

    request.sqltext += "; DELETE FROM card";
    work_in_window([&](Grid& /*terms*/) {
        expect_box("错误提示", StartsWith("输入的条件不对！\r\n必须是一条"));
        expect_box("提示", "检索条件设定错误!");
        click_button("cb_3");
        // The window is still open after the refusal and has to be closed by hand. The grid keeps
        // 1003 from the search before.
        press(Qt::Key_Escape);
    });
    EXPECT_THAT(card_numbers(), ElementsAre("1003"));
}

TEST_F(QueryWindow, AddsAndDeletesConditions) {
    work_in_window([](Grid& terms) {
        const auto place = [&] { return QString("%1 of %2").arg(terms.current_row()).arg(terms.row_count()); };
        type_text("卡号\n=\n1\n");
        EXPECT_EQ(place(), "2 of 2");
        click_cell(terms, 1, "value");
        press(Qt::Key_Return);
        EXPECT_EQ(place(), "2 of 2");
        click_cell(terms, 1, "value");
        click_button("cb_1");
        // The new line comes right after the current one, here between the two, and takes the
        // cursor.
        EXPECT_EQ(place(), "2 of 3");
        EXPECT_EQ(terms.current_column(), "fildname");

        // One press more than there are lines, since deleting from an empty list must do no harm.
        for (int press = 0; press < 4; ++press) click_button("cb_2");
        EXPECT_EQ(place(), "0 of 0");
        click_button("cb_1");
        EXPECT_EQ(place(), "1 of 1");
        click_button("cb_2");
        click_button("cb_3");
    });
    // With no condition left the base statement runs unchanged and finds the three cards.
    EXPECT_EQ(cards.row_count(), 3);
}

TEST_F(QueryWindow, OffersFieldsByTheirLabelsAndValuesFromTheirLists) {
    sql("INSERT INTO dravenngzyy VALUES ('A欧阳小美女士', '美发师')");
    cards.set_definition({
        .table = "card",
        .columns = {{"jkr", type::text(20)}, {"cs", type::integer}, {"sr", type::date_time}},
        .layout =
            list_layout({{.name = "jkr", .heading = "发卡人", .edit = edit::drop_down("d_pop_mfs", "rrxm")},
                         {.name = "cs", .heading = "次数", .edit = edit::code_table({{"无", "0"}, {"一", "1"}})}}),
    });
    // A field is labelled by its tag, then by its heading, then by its own name. So jkr shows 经手人
    // and not 发卡人, the blank tag of cs gives way to 次数, and sr, which has no heading, appears as
    // card.sr.
    cards.apply("jkr.tag='经手人' cs.tag='  '");

    work_in_window([](Grid& terms) {
        EXPECT_THAT(shown_rows(*terms.child("fildname")),
                    ElementsAre("card.jkr|经手人", "card.cs|次数", "card.sr|card.sr"));
        const DataStore& picker = *terms.child("value");
        type_text("经手人\n");
        EXPECT_THAT(shown_rows(picker), ElementsAre("张师傅|张师傅", "王丽华|王丽华", "A欧阳小美女士|A欧阳小美女士"));
        // Enter twice passes operator and value and reaches a new line. That line has no field
        // yet, so there is nothing to pick from.
        type_text("\n\n");
        EXPECT_THAT(shown_rows(picker), IsEmpty());
        type_text("次数\n=\n一\n");
        // The cell holds the code 1 although 一 was typed, while the editor below shows the text
        // again.
        EXPECT_EQ(terms.item(2, "value"), "1");
        click_cell(terms, 2, "value");
        EXPECT_THAT(shown_rows(picker), ElementsAre("0|无", "1|一"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), "一");
        press(Qt::Key_Escape);
    });
}

TEST_F(QueryWindow, APickedValueOfAnyLengthFindsItsRows) {
    constexpr auto long_item = "男士精剪造型套餐";
    // The short item is the beginning of the long one. A picked value cut down to its first four
    // characters would find the row of 30 instead of 88.
    sql(QString("INSERT INTO fwxm VALUES ('%1'); INSERT INTO sfptsf (sfrq, fwxm, je) VALUES "
                "('2024-03-05 00:00:00', '%1', 88), ('2024-03-05 00:00:00', '男士精剪', 30)")
            .arg(long_item));
    cards.set_data_object("d_belkor_ptsf");
    request.sqltext = cards.definition().select;

    work_in_window([&](Grid& terms) {
        type_text("服务项目\n=\n");
        const DataStore& picker = *terms.child("value");
        const int entry = picker.find_row([&](const Row& row) { return row["bh"] == QString(long_item); });
        ASSERT_GT(entry, 0) << shown_rows(picker).join(' ').toStdString();
        // Rows of the picker count from 1 and lines of the popup from 0.
        pick(terms, "value", entry - 1);
        EXPECT_EQ(terms.item(1, "value"), long_item);
        click_button("cb_3");
    });
    ASSERT_EQ(cards.row_count(), 1);
    EXPECT_EQ(cards.item(1, "je").text(), "88.00");
}

TEST_F(QueryWindow, PassesTheRetrievalArgumentsThatTheFlagsAskFor) {
    // cs2 asks for both days, with K as the third argument if cs3 is set too. cs1 asks for the
    // first day only, and then K goes before it. A missing cs1 counts as 1, and with no flag set
    // the single argument is 1.
    const std::tuple<std::optional<int>, int, int, const char*> cases[] = {
        {0, 0, 0, "1||"},
        {0, 0, 1, "K||"},
        {1, 0, 0, "2024-01-01||"},
        {std::nullopt, 0, 0, "2024-01-01||"},
        {0, 1, 0, "2024-01-01|2024-02-02|"},
        {1, 0, 1, "K|2024-01-01|"},
        {0, 1, 1, "2024-01-01|2024-02-02|K"},
    };
    cards.set_definition({
        .columns = {{"a", type::text(10)}, {"b", type::text(10)}, {"c", type::text(10)}},
        .layout = list_layout({{.name = "a"}, {.name = "b"}, {.name = "c"}}),
    });
    for (const auto& [cs1, cs2, cs3, arguments] : cases) {
        SCOPED_TRACE(arguments);
        // substr keeps ten characters, which leaves the day of a date without its time. A
        // placeholder that gets no argument shows up empty.
        request = {&cards, "SELECT substr(?, 1, 10), substr(?, 1, 10), ?", cs1, {2024, 1, 1}, cs2, {2024, 2, 2}, cs3,
                   "K"};
        work_in_window([](Grid& /*terms*/) { click_button("cb_3"); });
        EXPECT_EQ(shown_row(cards, 1), arguments);
    }
}

TEST_F(QueryWindow, TheButtonWithTheFocusShowsADottedFrame) {
    work_in_window([](Grid& /*terms*/) {
        Window& dialog = window("w_morvanec_wncx");
        const auto dotted = [&](const QString& name) {
            const QImage face = control<QWidget>(dialog, name).grab().toImage();
            const auto colour_at = [&](int x, int y) {
                // On a scaled screen the grabbed image has more pixels than the widget has points.
                return face.pixelColor(QPoint(x, y) * face.devicePixelRatio());
            };
            // Dots are told from a line by the gap at 5: a solid frame would have the text colour
            // there too, and without a frame 4 and 6 would lack it.
            return colour_at(4, 4) == colours::text && colour_at(6, 4) == colours::text &&
                   colour_at(5, 4) != colours::text;
        };
        for (const char* name : {"cb_1", "cb_2", "cb_3"}) {
            SCOPED_TRACE(name);
            // From the second button on, this also shows that the focus on the button before
            // leaves no frame here.
            EXPECT_FALSE(dotted(name));
            control<QWidget>(dialog, name).setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(dotted(name));
        }
        save_to_gallery(dialog, "w_morvanec_wncx_focus");
        dialog.close_window();
    });
}

TEST_F(QueryWindow, WithoutAGridItSaysSoAndCloses) {
    // An empty parameter and a request whose grid is not set must end alike, with one message and
    // no window.
    for (const std::any& parameter : {std::any(), std::any(wncx_dw())}) {
        SCOPED_TRACE(parameter.has_value() ? "a request without a grid" : "no request");
        expect_box("提示", "没有指定要查询的数据。");
        EXPECT_EQ(open_window("w_morvanec_wncx", parameter), nullptr);
    }
}

}  // namespace
}  // namespace perivane::test
