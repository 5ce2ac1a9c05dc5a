/*
 * Drives search sheets by mouse and keyboard, and reads back what their lists show.
 */
#include "harness/search_sheets.h"

namespace perivane::test {

void enter(Window& sheet, const QString& field, const QString& text) {
    click(control<QWidget>(sheet, field));
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    type_text(text);
}

QStringList find(Window& sheet) {
    // Alt+C goes to the window that has the keyboard, so the sheet must be the active one; the
    // rows are read from `sheet` itself.
    press(Qt::Key_C, Qt::AltModifier);
    return shown_rows(control<Grid>(sheet, "dw_1"));
}

QStringList find_between(Window& sheet, const QString& from, const QString& to) {
    enter(sheet, "em_1", from);
    enter(sheet, "em_2", to);
    return find(sheet);
}

QString result_line(Window& sheet) {
    return control<StaticText>(sheet, "st_96").text();
}

QString column_of(const DataStore& list, const QString& column) {
    QStringList texts;
    // Rows count from 1 up to and including row_count().
    for (int row = 1; row <= list.row_count(); ++row) texts << list.item(row, column).text();
    return texts.join(' ');
}

}  // namespace perivane::test
