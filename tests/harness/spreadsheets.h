#pragma once

#include <QStringList>

namespace perivane::test {

/// In the save dialog: types the path of the file `name` in the shop folder, and presses Enter.
void choose_file(const QString& name);

/// What an independent reader finds in a spreadsheet file: its rows, with "|" between their cells. Fails the test when
/// the file cannot be read, when a cell is anything but text, or when one is wider than its column.
QStringList spreadsheet_rows(const QString& path);

}  // namespace perivane::test
