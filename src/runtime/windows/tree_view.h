#pragma once

#include <QTreeWidget>
#include <optional>
#include <vector>

#include "runtime/core/value.h"
#include "runtime/windows/control.h"

namespace perivane {

/// What an item of a tree carries. Pictures count from 1 in the tree's lists, and 0 is none.
struct TreeItem {
    QString label;
    Value data;
    int picture_index = 0;
    int selected_picture_index = 0;
    /// Stands in front of the item's picture.
    int state_picture_index = 0;
};

/// A tree of labelled items, of which one is selected. It gives no meaning to their state pictures.
///
/// Items are addressed by handles: 1, 2, 3 and so on in the order of insertion. A handle that names no item reads as
/// nothing, and writing to it does nothing.
class TreeView : public ControlOf<QTreeWidget, ControlKind::treeview> {
public:
    /// Stands for the parent of the items at root level.
    static constexpr int root_level = 0;
    static constexpr int no_item = -1;

    TreeView();

    /// In a picture without transparency of its own, the pixels of `mask_colour` are transparent.
    void set_pictures(const QStringList& names, const QColor& mask_colour);
    void set_state_pictures(const QStringList& names, const QColor& mask_colour);

    /// Appends an item to the children of `parent`, and returns its handle.
    int insert_item_last(int parent, const TreeItem& item);
    std::optional<TreeItem> get_item(int handle) const;
    void set_item(int handle, const TreeItem& item);
    void delete_items();

    int parent_of(int handle) const;
    std::vector<int> children_of(int handle) const;

    /// Also opens the branches above the item.
    void select_item(int handle);
    int selected_item() const { return handle_of(currentItem()); }

    /// In the viewport. Empty when the item has no state picture or lies in a closed branch.
    QRect state_picture_rect(int handle) const;
    /// The item whose state picture lies at that point of the viewport.
    int state_picture_at(QPoint point) const;

protected:
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    class ItemPainter;

    /// An item and the line that shows it.
    struct Entry {
        TreeItem item;
        QTreeWidgetItem* line;  // owned by the widget
    };

    bool has_item(int handle) const { return handle >= 1 && handle <= std::ssize(entries_); }
    QTreeWidgetItem* line_of(int handle) const;
    static int handle_of(const QTreeWidgetItem* line);

    std::vector<Entry> entries_;  // by handle
    QList<QIcon> pictures_;
    QList<QIcon> state_pictures_;
};

}  // namespace perivane
