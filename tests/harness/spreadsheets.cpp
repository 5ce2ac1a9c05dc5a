/*
 * Checks exported spreadsheets with readers that share no code with the program: openpyxl through
 * Python, and LibreOffice through a conversion to CSV. Small Python scripts print the cells,
 * either as lines joined with "|" or as a JSON list, and the functions here turn that output into
 * string lists.
 */
#include "harness/spreadsheets.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QUrl>

#include "harness/input.h"
#include "harness/tools.h"

namespace perivane::test {
namespace {

// Width is measured in GB18030 bytes, where a common Chinese character takes two and a Latin
// letter one. Four such characters make 8, so the column has to be wider than 8. Cells without a
// value are exempt from both checks.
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

constexpr auto column_by_openpyxl = R"(
import sys, json, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps([row[0].value for row in sheet.iter_rows()]))
)";

// An empty field becomes None, as openpyxl reports an empty cell, so that both columns can be
// compared. Opening with newline='' leaves line breaks inside quoted cells to the csv module.
constexpr auto column_of_csv = R"(
import sys, json, csv
with open(sys.argv[1], encoding='utf-8', newline='') as rows:
    print(json.dumps([row[0] if row and row[0] != '' else None for row in csv.reader(rows)]))
)";

QStringList json_texts(const QString& printed) {
    QStringList texts;
    // A JSON null is no string, so toString() yields a null QString for it.
    for (const auto& text : QJsonDocument::fromJson(printed.toUtf8()).array()) texts << text.toString();
    return texts;
}

}  // namespace

QStringList first_column_by_openpyxl(const QString& path) {
    return json_texts(output_of("/usr/bin/python3", {"-c", column_by_openpyxl, path}));
}

std::optional<QStringList> first_column_by_libreoffice(const QString& path) {
    const QString office = QStandardPaths::findExecutable("soffice");
    if (office.isEmpty()) return std::nullopt;
    // In a profile of its own, which no other office program holds; every cell as text, in UTF-8.
    const QDir here = QDir::current();
    output_of(office, {"-env:UserInstallation=" + QUrl::fromLocalFile(here.filePath("office-profile")).toString(),
                       "--headless", "--norestore", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1",
                       "--outdir", here.filePath("converted"), path});
    // The converted file keeps all but the last suffix: list.2024.xlsx is read back as
    // list.2024.csv.
    return json_texts(
        output_of("/usr/bin/python3",
                  {"-c", column_of_csv, here.filePath("converted/" + QFileInfo(path).completeBaseName() + ".csv")}));
}

void choose_file(const QString& name) {
    // Selects the name already in the field, so that the full path replaces it.
    press(Qt::Key_A, Qt::ControlModifier);
    type_text(QDir::current().filePath(name) + '\n');
}

QStringList spreadsheet_rows(const QString& path) {
    // UTF-8 mode fixes the encoding of the printed text whatever the locale. The JSON scripts do
    // without it, since json.dumps escapes everything beyond ASCII.
    QStringList rows = output_of("/usr/bin/python3", {"-X", "utf8", "-c", reader, path}).split('\n');
    // Each printed row ends in a line break, so the split leaves an empty last piece: "a|b\n"
    // gives "a|b" and "".
    rows.removeLast();
    return rows;
}

}  // namespace perivane::test
