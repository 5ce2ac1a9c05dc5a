#pragma once

#include <QListWidget>

#include "runtime/windows/control.h"

namespace perivane {

/// An open list of texts, in the order in which they were added. Items count from 1.
class ListBox : public ControlOf<QListWidget, ControlKind::listbox> {
public:
    explicit ListBox(SelectionMode mode = SingleSelection) { setSelectionMode(mode); }

    void add_item(const QString& text) { addItem(text); }
    void delete_item(int number) { delete takeItem(number - 1); }

    int total_items() const { return count(); }
    /// Empty when there is no such item.
    QString text(int number) const { return item(number - 1) ? item(number - 1)->text() : QString(); }
    bool is_selected(int number) const { return item(number - 1) && item(number - 1)->isSelected(); }
};

}  // namespace perivane
