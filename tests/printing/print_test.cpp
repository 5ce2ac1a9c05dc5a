/*
 * Sets up the sheet that the printing tests print from and reads the printed file back as text.
 * The constructor registers the list before the window that shows it, then logs in, opens the
 * window and fills in 120 rows. printed_by() lines up the answer to the file dialog before it
 * starts printing, then takes the paper size and the pages from the PDF.
 */
#include "printing/print_test.h"

#include <QFile>
#include <QRegularExpression>

#include "harness/spreadsheets.h"
#include "harness/tools.h"
#include "runtime/data/layouts.h"
#include "sheets/data_sheet.h"

namespace perivane::test {
namespace {

Definition d_print_test() {
    return {.columns = {{"kh", type::text(10)}, {"xm", type::text(10)}, {"je", type::decimal}},
            .layout = list_layout({{.name = "kh", .heading = "卡号", .width = 900},
                                   {.name = "xm", .heading = "姓名", .width = 900},
                                   {.name = "je", .heading = "金额", .width = 900}},
                                  {"合计", "kh", {"je"}})};
}

class w_print_test final : public DataSheet {
public:
    w_print_test() : DataSheet({.title = "customers", .bounds = {0, 0, 3000, 1200}}, "05") {}

private:
    Grid& main_grid() override { return dw_1; }

    Grid& dw_1 = place_grid("dw_1", "d_print_test", {0, 0, 2900, 1000}, 10);
};

}  // namespace

PrintTest::PrintTest() {
    // The registry outlasts a single test, so only the first fixture adds to it.
    if (!Registry::instance().contains(list_name)) {
        Registry::instance().add_definition(list_name, d_print_test);
        Registry::instance().add_class<w_print_test>("w_print_test");
    }
    log_in();
    open_window("w_print_test");
    set_row_count(120);
}

void PrintTest::set_row_count(int count) {
    grid().reset();
    while (grid().row_count() < count) {
        const int row = grid().insert_row();
        // Numbering cards by row makes a lost or repeated row visible on paper.
        grid().set_item(row, "kh", "K" + QString::number(row));
        grid().set_item(row, "xm", "林雅芬");
        grid().set_item(row, "je", Decimal::from_hundredths(110));
    }
}

Printout PrintTest::printed_by(const std::function<void()>& start) {
    const QString path = "printout.pdf";
    // A file left by an earlier print would bring up the question about replacing it.
    QFile::remove(path);
    expect_file_dialog(path);
    start();

    static const QRegularExpression paper_line("Page size: +(.*)");
    return {paper_line.match(output_of("pdfinfo", {path})).captured(1), pdf_pages(path)};
}

void PrintTest::expect_file_dialog(const QString& name) {
    expect_dialog([name](QWidget& /*dialog*/) { choose_file(name); });
}

void PrintTest::expect_cancelled_file_dialog() {
    expect_dialog([](QWidget& /*dialog*/) { press(Qt::Key_Escape); });
}

}  // namespace perivane::test
