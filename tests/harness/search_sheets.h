#pragma once

#include "harness/shop_test.h"

// The operator at a sheet with search fields and a find button.
namespace perivane::test {

/// Types over what a text or date field holds; an empty text empties it. A date is its eight digits.
void enter(Window& sheet, const QString& field, const QString& text);

/// Presses the find button by its access key, and returns the rows of the list.
QStringList find(Window& sheet);
/// Enters both dates first.
QStringList find_between(Window& sheet, const QString& from, const QString& to);

QString result_line(Window& sheet);
/// A column of a list, from top to bottom, with blanks between its values.
QString column_of(const DataStore& list, const QString& column);

}  // namespace perivane::test
