// The grid control, worked by keys and mouse.

#include "harness/gallery.h"
#include "harness/shop_test.h"
#include "runtime/data/layouts.h"
#include "runtime/drawing/fonts.h"
#include "runtime/grid/band_painter.h"
#include "runtime/windows/message_box.h"

#include <QApplication>
#include <QScrollBar>

namespace perivane::test {
namespace {

using testing::ElementsAre;

// A form of seven fields over the card table. The tab numbers 10 to 70 give the order in which
// Enter goes through them. kh holds six characters; cs is shown, and stopped at, only while kplx
// is 次卡; jkr takes its choices from the rrxm column of d_pop_gzyy. kplx starts as 次卡 in a new row.
Definition card_form() {
    return {
        .select = "SELECT kh, kplx, sr, je, cs, jkr, tcje FROM card ORDER BY kh",
        .table = "card",
        .keys = {"kh"},
        .columns = {{"kh", type::text(50)},
                    {"kplx", type::text(10), "次卡"},
                    {"sr", type::date_time},
                    {"je", type::integer},
                    {"cs", type::integer},
                    {"jkr", type::text(20)},
                    {"tcje", type::decimal}},
        .layout = form_layout(
            {
                {{.name = "kh", .heading = "卡号", .tab = 10, .edit = edit::limited(6)},
                 {.name = "kplx", .heading = "卡类型", .tab = 20, .edit = edit::choice({"次卡", "打折卡"})}},
                {{.name = "sr", .heading = "生日", .tab = 30, .edit = edit::date_mask()},
                 {.name = "je", .heading = "金额", .tab = 40}},
                {{.name = "cs",
                  .heading = "次数",
                  .tab = 50,
                  .visible_if = [](const Row& row) { return row["kplx"] == "次卡"; }},
                 {.name = "jkr", .heading = "发卡人", .tab = 60, .edit = edit::drop_down("d_pop_gzyy", "rrxm")}},
                {{.name = "tcje", .heading = "提成", .tab = 70}},
            },
            {.ruled = true}),
    };
}

// Reads and saves the same columns as the form and changes the layout alone. kh has no tab number,
// so it takes no input; the totals row sums je and tcje.
Definition card_list() {
    Definition list = card_form();
    list.layout = list_layout({{.name = "kh", .heading = "卡号"},
                               {.name = "je", .heading = "金额", .tab = 10},
                               {.name = "tcje", .heading = "提成", .tab = 20}},
                              {"合计", "kh", {"je", "tcje"}});
    return list;
}

class w_grid_test final : public Window {
public:
    w_grid_test() : Window({.title = "grid", .bounds = {0, 0, 2400, 1100}}) {}

    Grid& grid = place<Grid>("grid", {20, 20, 2300, 800}, 10);
    CommandButton& button = place<CommandButton>("button", {20, 860, 400, 96}, 20, "OK");
    SingleLineEdit& field = place<SingleLineEdit>("field", {460, 860, 400, 96}, 30);
};

class GridTest : public ShopTest {
protected:
    static void SetUpTestSuite() { Registry::instance().add_class<w_grid_test>("w_grid_test"); }

    // Opens the host window with a grid of that definition. start() comes first, before the window
    // is opened and the grid is given sqlca. on_enter moves on to the next field; without it the
    // tests' Enter keys would have no such handler. No rows are read yet: the callers insert or
    // retrieve.
    Grid& open(Definition definition) {
        start();
        host = open_window<w_grid_test>("w_grid_test");
        host->grid.set_definition(std::move(definition));
        host->grid.set_transaction(sqlca());
        host->grid.on_enter = [this] { host->grid.move_on(); };
        return host->grid;
    }

    Grid& open_new_form() {
        Grid& form = open(card_form());
        form.insert_row();
        return form;
    }

    // Card i gets the number 1000 + i, the amount i and a tcje of 0.1, so 100 cards run from 1001
    // to 1100 with 5050 as the sum of je.
    Grid& open_list_of(int cards) {
        sql(QString("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                    "INSERT INTO card (kh, je, tcje) SELECT 1000 + i, i, 0.1 FROM n")
                .arg(cards));
        Grid& list = open(card_list());
        list.retrieve();
        return list;
    }

    w_grid_test* host = nullptr;
};

TEST_F(GridTest, AWholeFormIsFilledFromTheKeyboard) {
    Grid& form = open_new_form();
    type_text("12345678\n");  // the field takes six
    press(Qt::Key_Down);      // a discount card, which has no uses to stop at
    // The first Enter leaves the card type, and the last one skips cs, which the discount card
    // hides, and lands on jkr.
    type_text("\n19860320\n500\n");
    EXPECT_EQ(form.current_column(), "jkr");
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    // Enter leaves the list field first. The full-width digits and stop are read as 12.5, and the
    // last Enter goes out of the form to the button.
    type_text("\n１２。５\n");

    EXPECT_TRUE(host->button.has_focus());
    EXPECT_EQ(shown_row(form, 1), "123456|打折卡|1986-03-20|500|小李|12.50");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    save_to_gallery(*host, "grid_form");
    type_text("7");  // replaces the value, and is saved without leaving the cell
    ASSERT_TRUE(form.save());
    EXPECT_THAT(rows("SELECT kh, kplx, sr, je, cs, jkr, tcje FROM card"),
                ElementsAre("123456|打折卡|1986-03-20 00:00:00|500|null|小李|7"));
}

TEST_F(GridTest, ARefusedValueKeepsTheCursorAndStopsTheSave) {
    Grid& form = open_new_form();
    // Fills the key, so that the saves below are stopped by the refused value and not by an empty
    // card number.
    type_text("1\n");
    const struct {
        const char* column;
        const char* typed;
        const char* message;
    } cases[] = {
        {"je", "12a", "金额：请输入整数。"},
        {"je", "12.5", "金额：请输入整数。"},
        {"je", "2147483648", "金额：数字太大。"},
        {"tcje", "1.234", "提成：请输入金额，最多两位小数。"},
        {"tcje", "99999999999999999999", "提成：数字太大。"},
        {"sr", "20240230", "生日：请输入有效的日期，例如 2024-03-05。"},
        {"sr", "2024", "生日：请输入完整的日期，例如 2024-03-05。"},
        {"sr", "2026121", "生日：请输入完整的日期，例如 2024-03-05。"},
        {"jkr", "王", "发卡人：请从列表中选择。"},
    };
    for (const auto& [column, typed, message] : cases) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(form.set_column(column));
        // Announced before the typing, as the box opens during it; the second one below is for the
        // save, which must refuse the same value again.
        expect_box("提示", message);
        type_text(QString(typed) + '\n');
        EXPECT_EQ(form.current_column(), column);
        expect_box("提示", message);
        EXPECT_FALSE(form.save());
        // Gives up the refused text, which would otherwise keep the cursor in this cell when the
        // next case asks for its own column.
        press(Qt::Key_Escape);
    }
    EXPECT_THAT(rows("SELECT count(*) FROM card"), ElementsAre("0"));
}

TEST_F(GridTest, DatesAndListsCanBeEmptiedAndChosenFrom) {
    Grid& form = open_new_form();
    form.set_item(1, "sr", QDate(2000, 1, 2));
    form.set_column("sr");
    press(Qt::Key_Delete);
    form.set_column("jkr");
    EXPECT_TRUE(form.item(1, "sr").is_null());

    press(Qt::Key_Down, Qt::AltModifier);
    press(Qt::Key_Down);
    press(Qt::Key_Return);  // picks, and does not move on as well
    EXPECT_EQ(form.item(1, "jkr"), "小李");
    EXPECT_EQ(form.current_column(), "jkr");
    type_text("张\n");
    EXPECT_EQ(form.item(1, "jkr"), "张师傅");

    click_cell(form, 1, "kplx");
    auto* list = qobject_cast<QListWidget*>(QApplication::activePopupWidget());
    ASSERT_NE(list, nullptr);
    click(*list->viewport(), list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(form.item(1, "kplx"), "打折卡");
}

TEST_F(GridTest, KeysOfAnInputMethodAreNoCommands) {
    Grid& form = open_new_form();
    compose("ka");
    // The composition is still open, so this Enter belongs to the input method: it must not move
    // on from kh.
    press(Qt::Key_Return);
    EXPECT_EQ(form.current_column(), "kh");
    type_text("卡\n");
    EXPECT_EQ(form.item(1, "kh"), "卡");
}

TEST_F(GridTest, ComposedTextReplacesAListCellAndIsStored) {
    sql("INSERT INTO card (kh, jkr) VALUES ('1', '甲'), ('2', '乙')");
    Definition names = card_form();
    names.layout = list_layout({{.name = "kh"}, {.name = "jkr", .tab = 10}});
    Grid& list = open(names);
    list.retrieve();

    // The first composition replaces what the cell held, the second is added to the first.
    compose("wang");
    press(Qt::Key_Down);  // goes through the candidates, not the rows
    type_text("王");
    compose("li");
    type_text("丽");
    ASSERT_TRUE(list.save());
    EXPECT_THAT(rows("SELECT jkr FROM card ORDER BY kh"), ElementsAre("王丽", "乙"));
}

TEST_F(GridTest, TypingReplacesAnAmountAlsoAfterTheFocusHasBeenAway) {
    Grid& list = open_list_of(1);
    // Sends the focus to the button, comes back in the given way, types and returns the amount
    // then held. The calls build on each other, since each starts with what the last one typed.
    const auto amount_after = [&](const auto& come_back, const char* typed) {
        settle();
        host->button.set_focus();
        come_back();
        type_text(typed);
        list.accept_text();
        return list.item(1, "je").text();
    };
    EXPECT_EQ(amount_after([&] { list.set_focus(); }, "20"), "20");
    EXPECT_EQ(amount_after([&] { click_cell(list, 1, "je"); }, "30"), "30");
    // What the operator has begun to type is still gone on with.
    EXPECT_EQ(amount_after([&] { list.set_focus(); }, "0"), "300");
}

TEST_F(GridTest, ScriptsSeeTheTypingAndCanRefuseIt) {
    Grid& form = open_new_form();
    QStringList seen;
    // accept_text is called from within the editor's own event at each letter; it must neither end
    // the editing nor select the text, or b would replace a.
    form.on_editchanged = [&](int /*row*/, const QString& /*column*/, const QString& data) {
        form.accept_text();
        seen << data;
    };
    type_text("abc");
    EXPECT_THAT(seen, ElementsAre("a", "ab", "abc"));

    form.on_editchanged = nullptr;
    // The refusal leaves abc as the value, though the editor holds abcd; with the box suppressed,
    // no box is announced here.
    form.on_itemchanged = [](int /*row*/, const QString& /*column*/, const QString& /*data*/) {
        return ItemVerdict::refuse;
    };
    form.on_itemerror = [](int /*row*/, const QString& /*column*/, const QString& /*data*/) {
        return ErrorBox::suppress;
    };
    type_text("d\n");
    EXPECT_EQ(form.item(1, "kh"), "abc");
    EXPECT_EQ(form.current_column(), "kh");
}

TEST_F(GridTest, ProtectedFieldsAndReadOnlyGridsTakeNoInput) {
    Grid& form = open_new_form();
    form.apply("kh.protect=1 kplx.protect=1 sr.protect=1");
    type_text("5\n");
    form.apply("DataWindow.ReadOnly=Yes");
    type_text("6六\n");
    EXPECT_EQ(shown_row(form, 1), "|次卡||5|||");
}

TEST_F(GridTest, APasswordCellTakesWhatIsTypedAndNeverShowsIt) {
    Grid& grid = open({.columns = {{"pass", type::text(10)}, {"other", type::text(10)}},
                       .layout = list_layout(
                           {{.name = "pass", .tab = 10, .edit = edit::password(10)}, {.name = "other", .tab = 20}})});
    grid.insert_row();
    type_text("secret\n");
    EXPECT_EQ(grid.item(1, "pass"), "secret");

    press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Coming back shows an empty editor, not the value. Leaving it again without typing must keep
    // the value, not store the empty text.
    EXPECT_EQ(grid.findChild<QLineEdit*>()->text(), "");
    type_text("\n");
    EXPECT_EQ(grid.item(1, "pass"), "secret");
    // Five stars for six letters: the number of stars does not tell the length.
    EXPECT_EQ(shown_row(grid, 1), "*****|");
}

TEST_F(GridTest, AListIsWalkedAndScrolledAndLeftByKeyboard) {
    Grid& list = open_list_of(100);
    std::vector<int> stepped_to;
    list.on_rowstepped = [&](int row) { stepped_to.push_back(row); };
    type_text("\n\n40");  // past the end of row 1 into row 2
    press(Qt::Key_Down);
    // 5050 less the 2 of row 2 plus the typed 40 is 5088; 100 times 0.1 is 10.00.
    EXPECT_EQ(shown_row(list, 0), "5088|10.00");
    save_to_gallery(*host, "grid_list");

    press(Qt::Key_End, Qt::ControlModifier);
    // The step by Down to row 3 and the jump to row 100 are reported; going from row 1 to row 2 by
    // Enter is not.
    EXPECT_THAT(stepped_to, ElementsAre(3, 100));
    EXPECT_EQ(list.hit_test(list.object_rect(100, "je").center()).row, 100);
    EXPECT_TRUE(list.object_rect(1, "je").isEmpty());
    type_text("\t");
    EXPECT_TRUE(host->button.has_focus());
}

TEST_F(GridTest, ClicksNameTheirRowAndObjectAlsoOnTheEditor) {
    Grid& list = open_list_of(3);
    QStringList clicks;
    // Headings and totals count as row 0, so a click gives 0je_t there and 1je in the first row.
    list.on_clicked = [&](const GridClick& click) { clicks << QString::number(click.row) + click.object; };
    click_cell(list, 1, "je");
    click_cell(list, 3, "kh");
    click_cell(list, 0, "je_t");
    click_cell(list, 0, "compute_1");
    EXPECT_THAT(clicks, ElementsAre("1je", "3kh", "0je_t", "0compute_1"));

    // The chosen row stays the current one, so that a delete after a sort takes the row that the operator meant.
    list.set_sort("je D");
    list.sort();
    // Row 3 was clicked last. Sorted downwards by je its card 1003 stands in row 1, and the
    // current row has followed it.
    EXPECT_EQ(list.item(list.current_row(), "kh"), "1003");

    const QRect amounts = list.object_rect(1, "je");
    list.apply("je.visible=false");
    EXPECT_EQ(list.hit_test(amounts.center()).object, "tcje");
    EXPECT_TRUE(list.object_rect(0, "je_t").isEmpty());
}

/// The rows that a list held each time its rows were painted.
class PaintedRows final : public QObject {
public:
    // Watches the viewport, as a scroll area paints its contents there. The grid must outlive this
    // object, whose destructor takes the filter off again.
    explicit PaintedRows(Grid& list) : list_(list) { list.viewport()->installEventFilter(this); }
    ~PaintedRows() override { list_.viewport()->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(PaintedRows)

    std::vector<int> counts;
    /// When the rows were first painted.
    QString first_row;

private:
    // Runs before the paint it sees, and returns false so that the grid still paints. Other events
    // pass untouched.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        if (counts.empty()) first_row = shown_row(list_, 1);
        counts.push_back(list_.row_count());
        return false;
    }

    Grid& list_;
};

// A long list shows its first page, as it will stand, before the rest has been read; a sorted one waits for its order,
// and shows no rows until then, the window painted all the while.
TEST_F(GridTest, ALongListIsPaintedWhileItsRowsAreRead) {
    constexpr int cards = 20'000;
    Grid& list = open_list_of(cards);
    const QString first_row = shown_row(list, 1);
    list.select_row(2, true);
    {
        const Hourglass hourglass;
        const PaintedRows painted(list);
        list.retrieve();
        ASSERT_FALSE(painted.counts.empty());
        EXPECT_GT(painted.counts.front(), 0);
        EXPECT_LT(painted.counts.front(), cards);
        EXPECT_EQ(painted.first_row, first_row);
    }
    EXPECT_EQ(list.current_row(), 1);
    EXPECT_FALSE(list.is_selected(2));

    list.set_sort("je D");
    const Hourglass hourglass;
    const PaintedRows painted(list);
    list.retrieve();
    // Each(0) holds for an empty list too, so the test first makes sure that something was
    // painted.
    ASSERT_FALSE(painted.counts.empty());
    EXPECT_THAT(painted.counts, testing::Each(0));
    EXPECT_EQ(list.item(1, "kh"), QString::number(1000 + cards));
    EXPECT_EQ(list.row_count(), cards);
}

// A cell's text is laid out once, and painted to the pixel as Qt paints it from a rectangle, on the screen and on
// paper.
TEST(CellText, IsPaintedAsQtPaintsItInItsRectangle) {
    // The yardstick for paint_cell_text. Half of the spare width is the padding on each side, at
    // least 1 pixel and at most cell_padding; a text that leaves less than 2 pixels is shortened
    // with an ellipsis to the width less 2. With 1 pixel to spare, 1 / 2 = 0 becomes a padding of
    // 1, and the text shrinks to fit between.
    const auto as_qt_paints_it = [](QPainter& painter, const QRect& rect, Qt::Alignment alignment, QString text) {
        const QFontMetrics metrics = painter.fontMetrics();
        const int spare = rect.width() - metrics.horizontalAdvance(text);
        const int padding = std::clamp(spare / 2, 1, cell_padding);
        if (spare < 2) text = metrics.elidedText(text, Qt::ElideRight, rect.width() - 2);
        painter.drawText(rect.adjusted(padding, 0, -padding, 0),
                         static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    };
    const QStringList texts{
        "1001",      "张三",   "王小明 13800138000",  "2024-03-04 12:00:00", "12,345.67", "余额不足 ab", " 前有空格",
        "后有空格 ", "一\t二", "甲乙丙丁戊己庚辛壬癸"};
    const std::vector<Qt::Alignment> alignments{Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    QFont underlined = make_font("宋体", 9);
    underlined.setUnderline(true);
    const std::vector<QFont> fonts{make_font("宋体", 9), make_font("Arial", 10), make_font("宋体", 12, QFont::Bold),
                                   underlined};
    for (const int dots_an_inch : {96, 1200}) {
        const double scale = dots_an_inch / 96.0;
        for (const QFont& font : fonts) {
            for (const int width : {200, 61, 30, 12}) {
                for (const int height : {18, 13}) {
                    // Scaled with the resolution: 200 wide becomes 2500 at 1200 dots an inch. The
                    // rectangle stands off the corner, so that painting at the wrong origin would
                    // show.
                    const QRect rect(3, 2, static_cast<int>(width * scale), static_cast<int>(height * scale));
                    const auto painted = [&](const auto& paint, Qt::Alignment alignment, const QString& text) {
                        QImage image(rect.width() + 6, rect.height() + 4, QImage::Format_ARGB32_Premultiplied);
                        // An inch is 0.0254 m, so 96 dots an inch become 3780 a metre. Set before
                        // the painter begins, as the fonts' size in pixels follows from it.
                        image.setDotsPerMeterX(qRound(dots_an_inch / 0.0254));
                        image.setDotsPerMeterY(qRound(dots_an_inch / 0.0254));
                        image.fill(Qt::white);
                        QPainter painter(&image);
                        painter.setFont(font);
                        paint(painter, rect, alignment, text);
                        return image;
                    };
                    for (const Qt::Alignment alignment : alignments) {
                        for (const QString& text : texts) {
                            SCOPED_TRACE(QString("%1 dpi, %2, %3 x %4, alignment %5: \"%6\"")
                                             .arg(dots_an_inch)
                                             .arg(font.toString())
                                             .arg(width)
                                             .arg(height)
                                             .arg(alignment.toInt())
                                             .arg(text)
                                             .toStdString());
                            EXPECT_EQ(painted(paint_cell_text, alignment, text),
                                      painted(as_qt_paints_it, alignment, text));
                        }
                    }
                }
            }
        }
    }
}

// The scroll bar that the rows bring takes its room before the list is painted, not after, which would paint it twice.
TEST_F(GridTest, AListIsPaintedOnceWhenItsRowsBringAScrollBar) {
    Grid& list = open_list_of(1);
    settle();
    // Cards 2 to 300 join the one already shown, too many for the window, and the wide kh column
    // needs the second scroll bar as well.
    sql("WITH RECURSIVE n (i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO card (kh, je, tcje) SELECT 1000 + i, i, 0.1 FROM n");
    list.apply("kh.width=3000");
    settle();
    host->button.on_clicked = [&] { list.retrieve(); };
    const PaintedRows painted(list);
    click(host->button);
    EXPECT_EQ(std::ranges::count(painted.counts, 300), 1);  // and maybe once before, as the focus left the list
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_TRUE(list.horizontalScrollBar()->isVisible());
}

// A sorted list whose lowest key is known shows the rows that have it, in the order read, before the rest has been
// read; once a heading has sorted it, it waits for its order.
TEST_F(GridTest, ASortedListShowsTheRowsOfItsLowestKeyWhileTheRestIsRead) {
    constexpr int cards = 30'000;
    // cs is (i + 1) % 3: 2 for card 100001, 0 for 100002 and 1 for 100003, so each value belongs
    // to 10,000 cards and the lowest is not in the first row read.
    sql(QString("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO card (kh, je, cs) SELECT 100000 + i, i, (i + 1) % 3 FROM n")
            .arg(cards));
    Definition sorted = card_list();
    sorted.sort = "cs A";
    // Tells the grid that no cs is below 0, so rows with 0 can be shown before the sort.
    sorted.lowest_sort_key = {0};
    Grid& list = open(std::move(sorted));
    QString painted_first;
    {
        const Hourglass hourglass;
        const PaintedRows painted(list);
        list.retrieve();
        ASSERT_FALSE(painted.counts.empty());
        EXPECT_GT(painted.counts.front(), 0);
        EXPECT_LT(painted.counts.front(), cards / 3);
        painted_first = painted.first_row;
    }
    EXPECT_EQ(painted_first, shown_row(list, 1));
    const auto card_at = [&](int row) { return list.item(row, "kh").text(); };
    // Sorted by cs, and by card number within it as read: 0 fills rows 1 to 10,000 (100002 to
    // 129999), 1 starts in row 10,001 with 100003, and 2 ends with 129998.
    EXPECT_THAT((std::vector{card_at(1), card_at(cards / 3), card_at(cards / 3 + 1), card_at(cards)}),
                ElementsAre("100002", "129999", "100003", "129998"));

    // The same order as before, but now asked for by set_sort: the known lowest key no longer
    // counts, and paints show no rows until the end.
    list.set_sort("cs A");
    const Hourglass hourglass;
    const PaintedRows painted(list);
    list.retrieve();
    EXPECT_THAT(painted.counts, testing::Each(0));
    EXPECT_EQ(card_at(1), "100002");
    EXPECT_EQ(list.row_count(), cards);
}

// Typing after a click on what takes no input changes nothing: neither the field that was current nor another row's.
TEST_F(GridTest, AClickBesideTheFieldsLeavesTheKeysInNone) {
    Grid& list = open_list_of(3);
    const auto shown = [&] { return QStringList{shown_row(list, 1), shown_row(list, 2), shown_row(list, 3)}; };
    const QStringList before = shown();
    click_cell(list, 1, "je");
    click_cell(list, 3, "kh");  // a card number, which takes no input
    type_text("77");
    click_cell(list, 0, "je_t");
    type_text("78");
    list.set_sort("je D");
    list.sort();
    type_text("79");
    // Compared without regard to order, as the sort has turned the rows round while their contents
    // must be the same.
    EXPECT_THAT(shown(), testing::UnorderedElementsAreArray(before));
    EXPECT_EQ(list.current_column(), "");
    EXPECT_FALSE(list.has_changes());

    type_text("\t9\n");  // Tab enters the first field of the row that was clicked
    EXPECT_EQ(list.item(list.current_row(), "kh"), "1003");
    EXPECT_EQ(list.item(list.current_row(), "je"), 9);
}

// A character beyond the basic plane, which some Chinese names have, is one character to the database and two units to
// a QString: a limit counts the characters, and refuses what goes beyond it rather than keep a half of it.
TEST_F(GridTest, LimitsCountCharacters) {
    Grid& form = open_new_form();  // the card number takes 6 characters
    host->field.set_password_style(6);
    const QString rare = "𠀀";
    // Five digits and the rare character are 6 characters but 7 units. The 6 and the second rare
    // character find no room, and neither may leave a half behind.
    type_text("12345" + rare + "6" + rare + "\n");
    EXPECT_EQ(form.item(1, "kh"), "12345" + rare);

    host->field.set_focus();
    type_text("ab" + rare + "cde" + rare + "f");
    EXPECT_EQ(host->field.text(), "ab" + rare + "cde");
}

TEST_F(GridTest, TheEngineReportsAFailedStatementUnlessAScriptSaysNot) {
    Grid& form = open_new_form();
    // kh stays null, which the table does not allow, so the save reaches the database and fails
    // there.
    form.set_item(1, "je", 5);
    expect_box("数据库错误", "数据不符合要求（必须填写的项目是空的）");
    EXPECT_FALSE(form.save());
    // The row is still unsaved, so the second save fails in the same way, but the script's answer
    // keeps the box away.
    form.on_dberror = [](const SqlResult& /*failure*/) { return ErrorBox::suppress; };
    EXPECT_FALSE(form.save());
}

}  // namespace
}  // namespace perivane::test
