#include "export/spreadsheet_exporter.h"

#include "contracts/names.h"
#include "export/definitions.h"
#include "runtime/data/cell_text.h"
#include "runtime/output/spreadsheet.h"
#include "runtime/windows/message_box.h"

namespace perivane::exporting {
namespace {

/// A column of the file: its heading, and the field whose texts fill it.
struct FileColumn {
    QString title;
    LayoutObject field;
};

bool is_exported(const LayoutObject& object) {
    return object.band == Band::detail && object.visible &&
           (object.kind == LayoutObject::column || object.kind == LayoutObject::compute);
}

/// The heading of a field, on one line and without the blanks that space it out.
QString title_of(const DataStore& grid, const QString& field) {
    return grid.describe(field + "_t.text").remove("\r\n").remove('\n').remove(' ').remove('"');
}

/// From left to right.
std::vector<FileColumn> file_columns(const DataStore& grid) {
    const Layout& layout = grid.definition().layout;
    DataStore ds_col(names::dw_savetoexcel_columns);
    for (const LayoutObject& object : layout.objects) {
        if (!is_exported(object)) continue;
        const int row = ds_col.insert_row();
        ds_col.set_item(row, "coltitle", title_of(grid, object.name));
        ds_col.set_item(row, "colname", object.name);
        ds_col.set_item(row, "x", object.bounds.x);
        ds_col.set_item(row, "objtype", grid.describe(object.name + ".type").toUpper());
        ds_col.set_item(row, "coltype", grid.describe(object.name + ".coltype").section('(', 0, 0).toUpper());
    }
    ds_col.sort();

    std::vector<FileColumn> columns;
    for (int row = 1; row <= ds_col.row_count(); ++row)
        columns.push_back({ds_col.item(row, "coltitle").text(), *layout.find(ds_col.item(row, "colname").text())});
    return columns;
}

QString cell_text(const DataStore& grid, int row, const LayoutObject& field) {
    if (field.kind == LayoutObject::column) return grid.display_text(row, field);
    return format_value(grid.object_value(row, field), "yyyy年mm月dd日");
}

/// Fields beyond the last column of `cells` are left out.
void assemble(const DataStore& grid, DataStore& cells) {
    const std::vector<FileColumn> columns = file_columns(grid);
    const auto append_row = [&](const auto& text_of) {
        const int row = cells.insert_row();
        for (int number = 1; const FileColumn& column : columns) cells.set_item(row, number++, text_of(column));
    };
    append_row([](const FileColumn& column) { return column.title; });
    for (int row = 1; row <= grid.row_count(); ++row) {
        keep_painted();
        append_row([&](const FileColumn& column) { return cell_text(grid, row, column.field); });
    }
}

}  // namespace

void uo_savetoexcel::uf_savatoexcel(Grid& dw_1, const QString& filename) {
    const Hourglass hourglass;
    ds_tmp.reset();
    // Apart from the control, whose view would follow every single cell.
    DataStore cells(ds_tmp.data_object());
    assemble(dw_1, cells);
    cells.share_data(ds_tmp);
    if (save_as_spreadsheet(ds_tmp, filename)) message_box("提示", "输出成功!");
}

}  // namespace perivane::exporting
