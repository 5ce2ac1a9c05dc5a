#include "harness/spreadsheets.h"

#include <QDir>

#include "harness/input.h"
#include "harness/tools.h"

namespace perivane::test {
namespace {

constexpr auto reader = R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
for row in sheet.iter_rows():
    for cell in (cell for cell in row if cell.value is not None):
        assert cell.data_type == 's', f'{cell.coordinate} is no text'
        assert len(cell.value.encode('gb18030')) < sheet.column_dimensions[cell.column_letter].width, \
            f'{cell.coordinate} is wider than its column'
    print('|'.join(cell.value or '' for cell in row))
)";

}  // namespace

void choose_file(const QString& name) {
    press(Qt::Key_A, Qt::ControlModifier);
    type_text(QDir::current().filePath(name) + '\n');
}

QStringList spreadsheet_rows(const QString& path) {
    QStringList rows = output_of("/usr/bin/python3", {"-X", "utf8", "-c", reader, path}).split('\n');
    rows.removeLast();
    return rows;
}

}  // namespace perivane::test
