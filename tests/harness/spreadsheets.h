#pragma once

#include <QStringList>
#include <optional>

namespace perivane::test {

/// In the save dialog: types the path of the file `name` in the shop folder, and presses Enter.
void choose_file(const QString& name);

/// What an independent reader finds in a spreadsheet file: its rows, with "|" between their cells. Fails the test when
/// the file cannot be read, when a cell is anything but text, or when one is wider than its column.
QStringList spreadsheet_rows(const QString& path);

/// The texts of the first column, from the top, as openpyxl reads them; an empty cell gives a null text.
QStringList first_column_by_openpyxl(const QString& path);
/// The same as LibreOffice reads them, or nothing where it is not installed.
std::optional<QStringList> first_column_by_libreoffice(const QString& path);

}  // namespace perivane::test
