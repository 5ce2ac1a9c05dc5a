// Exporting and printing the list of all cards.

#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "action.h"
#include "meters.h"

namespace perivane::bench {
namespace {

using namespace test;

/// The operator names the file in the dialog that asks for it.
void name_the_file(Shop& shop, const QString& path) {
    shop.expect_dialog([=](QWidget& dialog) {
        dynamic_cast<QFileDialog&>(dialog).findChild<QLineEdit*>()->setText(path);
        press(Qt::Key_Return);
    });
}

/// Returns the staging grid, which holds the cells of the file.
Grid& export_list(Shop& shop, Grid& list) {
    const QString path = QDir::current().filePath("cards.xlsx");
    name_the_file(shop, path);
    click_toolbar("Excel");
    shop.require_box("输出成功!");
    require(QFile::remove(path), "the spreadsheet");
    return control<Grid>(*list.parent_window(), "ds_tmp");
}

int column_count(const DataStore& list) {
    return static_cast<int>(list.definition().columns.size());
}

/// Whether the file or folder is on the disk.
bool synced(const char* path, int flags) {
    const int descriptor = ::open(path, flags | O_CLOEXEC);
    return descriptor >= 0 && ::fsync(descriptor) == 0 && ::close(descriptor) == 0;
}

/// As a plain program writes a file whole or not at all: the library writes it under a name of its own in the folder,
/// which is synced and renamed, and then the folder is synced.
void write_bare(const std::vector<QByteArray>& cells, int columns, const QString& path) {
    const QFileInfo file(path);
    const QByteArray folder = QFile::encodeName(file.absolutePath());
    const QByteArray written = QFile::encodeName(file.absolutePath() + "/." + file.fileName() + ".new");
    lxw_workbook_options options{.constant_memory = LXW_TRUE};
    lxw_workbook* workbook = workbook_new_opt(written.constData(), &options);
    lxw_format* as_text = workbook_add_format(workbook);
    format_set_num_format(as_text, "@");
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    auto cell = cells.cbegin();
    for (lxw_row_t row = 0; cell != cells.cend(); ++row) {
        for (lxw_col_t column = 0; column < columns; ++column, ++cell)
            worksheet_write_string(sheet, row, column, cell->constData(), as_text);
    }
    require(workbook_close(workbook) == LXW_NO_ERROR && synced(written.constData(), O_RDONLY) &&
                ::rename(written.constData(), QFile::encodeName(file.absoluteFilePath()).constData()) == 0 &&
                synced(folder.constData(), O_RDONLY | O_DIRECTORY),
            "the bare spreadsheet on the disk");
}

/// A plain program's export: the dialog that asks for the file, one plain SELECT of the card columns, the library
/// writing the same texts, and the box that says so.
double export_bare(Shop& shop, const DataStore& staged, int columns) {
    std::vector<QByteArray> cells;
    for (int row = 1; row <= staged.row_count(); ++row) {
        for (int column = 1; column <= columns; ++column) cells.push_back(staged.item(row, column).text().toUtf8());
    }
    name_the_file(shop, QDir::current().filePath("bare.xlsx"));
    const double time = milliseconds_of([&] {
        QWidget* frame = QApplication::activeWindow();
        QFileDialog dialog(frame, "导出到电子表格", QDir::currentPath(), "Excel 工作簿 (*.xlsx)");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        require(dialog.exec() == QDialog::Accepted, "the name of the bare spreadsheet");
        shop.bare().read("SELECT kh, xm, sr, lxdh, sfzh, je, cs, kplx, jkrq, jkr, tcje, sfytc FROM card ORDER BY kh");
        write_bare(cells, columns, dialog.selectedFiles().value(0));
        QMessageBox box(QMessageBox::Information, "提示", "输出成功!", QMessageBox::Ok, frame);
        box.show();
        settle();
        box.accept();
        settle();
    });
    require(QFile::remove("bare.xlsx"), "the bare spreadsheet");  // as the program's is, so that neither is replaced
    return time;
}

/// From the toolbar to the closed box, with the dialog that asks for the file's name.
Sample export_cards(Shop& shop) {
    Grid& list = shop.list_all_cards();
    const Grid* staged = nullptr;
    const double time = milliseconds_of([&] { staged = &export_list(shop, list); });
    require(staged->row_count() == shop.cards() + 1, "the headings and all cards");
    return {time, export_bare(shop, *staged, column_count(list))};
}

/// Against the same cells in a store that has no other columns.
Sample staging_memory(Shop& shop) {
    Grid& list = shop.list_all_cards();
    Grid& staged = export_list(shop, list);

    Definition columns_in_use = staged.definition();
    columns_in_use.columns.resize(column_count(list));
    DataStore narrow;
    narrow.set_definition(columns_in_use);
    while (narrow.row_count() < staged.row_count()) {
        const int row = narrow.insert_row();
        for (int column = 1; column <= column_count(narrow); ++column)
            narrow.set_item(row, column, staged.item(row, column));
    }
    return {bytes_freed_by([&] { staged.reset(); }) / 1e6, bytes_freed_by([&] { narrow.reset(); }) / 1e6};
}

/// Until it has been painted, and closed again.
Sample open_print_dialog(Shop& shop) {
    shop.list_all_cards();
    shop.expect_dialog([](QWidget& dialog) { dynamic_cast<Window&>(dialog).close_window(); });
    return {milliseconds_of([] { click_toolbar("打印"); })};
}

}  // namespace

Actions output_actions() {
    return {
        {"export: all cards", {.factor = 1.3}, export_cards},
        {"export: memory of the staging grid", {.factor = 1.05}, staging_memory, "MB"},
        {"print: open the dialog over all cards", {.growth = little_growth}, open_print_dialog},
    };
}

}  // namespace perivane::bench
