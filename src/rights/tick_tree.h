#pragma once

#include "runtime/windows/tree_view.h"

namespace perivane::rights {

/// What an item's state picture stands for.
enum TickState { no_box = 0, unticked = 1, ticked = 2, radio_off = 3, radio_on = 4 };

/// A tree whose items are switched by a click on their state picture, or by Space while they are selected.
///
/// Ticking an item also ticks its parent; taking a tick away changes no other item. Among siblings, one radio item is
/// on at a time. In the names of the functions, "selected" means switched on.
class u_tv final : public TreeView {
public:
    u_tv();

    /// `no_box` for a handle that names no item.
    int state_of(int handle) const { return get_item(handle).value_or(TreeItem()).state_picture_index; }
    void set_state(int handle, TickState state);

    bool of_isselected(int al_handle) const;
    /// 1 when that has changed a state, else 0. A radio item goes off only when a sibling goes on.
    int of_selectitem(int al_handle, bool ab_switch);

    // These reach the direct children of `al_root` and no others, and return 0. Without `al_root` they do so for every
    // item at root level, and return 1 when there is one.

    int of_selectall();
    int of_selectall(int al_root);
    int of_deselectall();
    int of_deselectall(int al_root);

    /// Appends the data, the handles or the labels of the items that are on.
    int of_getselecteditems(int al_root, Values& aa_data) const;
    int of_getselecteditems(int al_root, std::vector<int>& al_handles) const;
    int of_getselecteditems(int al_root, QStringList& as_strings) const;
    template <class List>
    int of_getselecteditems(List& list) const {
        return for_each_root([&](int root) { of_getselecteditems(root, list); });
    }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int for_each_root(const std::function<void(int root)>& visit) const;
    /// None for `root_level`, which is no item.
    std::vector<int> items_under(int root) const;
    std::vector<int> selected_under(int root) const;
    void switch_item(int handle) { of_selectitem(handle, !of_isselected(handle)); }
    bool switch_by_click(const QMouseEvent& click);

    bool ib_stateclick = false;  // the button went down on a state picture
};

}  // namespace perivane::rights
