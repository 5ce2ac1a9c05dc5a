#pragma once

#include <QKeySequence>

#include "runtime/grid/grid.h"

// The operator's hands. Events go in where the window system's would, so focus, access keys, modality and whatever
// covers a control all count. Each function returns when the program has done all that follows from it.
namespace perivane::test {

/// Runs the event loop until nothing is left to do.
void settle();

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Latin text as keys, with "\n" for Enter and "\t" for Tab; anything else as an input method would commit it.
void type_text(const QString& text);
/// What an input method shows while it composes; empty ends that.
void compose(const QString& preedit);

/// Scrolls a sheet into view first if need be, and fails the test when something else lies at that point.
void click(QWidget& widget, std::optional<QPoint> point = {});
void double_click(QWidget& widget, QPoint point);
/// Also for a heading or a total, with row 0.
void click_cell(Grid& grid, int row, const QString& object);

/// By the text under its picture.
void click_toolbar(const QString& text);
/// Opens the item's menu and clicks the item.
void choose_menu(const QString& item_name);

}  // namespace perivane::test
