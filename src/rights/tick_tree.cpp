/*
 * Keeps each item's tick or radio state in its state picture index, which is the only record of
 * it. Mouse and Space both end in `of_selectitem`, which applies the rules for parents and
 * siblings, and the calls for whole levels go through it too. `set_state` writes a state without
 * those rules.
 */
#include "rights/tick_tree.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "runtime/drawing/fonts.h"

namespace perivane::rights {

u_tv::u_tv() {
    setFont(make_font("Tahoma", 10));
    set_pictures({"Menu5!"}, Qt::lightGray);
    set_state_pictures({"yes.bmp", "no.bmp"}, Qt::white);
    set_bounds({0, 0, 503, 368});
    set_tab_order(10);
}

void u_tv::set_state(int handle, TickState state) {
    // `get_item` hands out a copy, so the change counts only once it is written back. A handle
    // without an item is ignored, which lets callers pass the result of a failed search.
    if (std::optional<TreeItem> item = get_item(handle)) {
        item->state_picture_index = state;
        set_item(handle, *item);
    }
}

bool u_tv::of_isselected(int al_handle) const {
    const int state = state_of(al_handle);
    return state == ticked || state == radio_on;
}

int u_tv::of_selectitem(int al_handle, bool ab_switch) {
    const int state = state_of(al_handle);
    if (ab_switch && state == unticked) {
        set_state(al_handle, ticked);
        // Only the direct parent is ticked, whatever its state was; the grandparent is not
        // touched.
        set_state(parent_of(al_handle), ticked);
    } else if (ab_switch && state == radio_off) {
        // The sibling that is on goes off first. With the states 3, 4, 3, choosing the third item
        // gives 3, 3, 4.
        for (const int sibling : children_of(parent_of(al_handle))) {
            if (state_of(sibling) == radio_on) set_state(sibling, radio_off);
        }
        set_state(al_handle, radio_on);
    } else if (!ab_switch && state == ticked) {
        set_state(al_handle, unticked);
    } else {
        // Nothing changes for an item without a box, for one already in the wanted state, or for a
        // radio item that is to go off.
        return 0;
    }
    return 1;
}

// Whole levels

int u_tv::for_each_root(const std::function<void(int root)>& visit) const {
    const std::vector<int> roots = children_of(root_level);
    for (const int root : roots) visit(root);
    return roots.empty() ? 0 : 1;
}

std::vector<int> u_tv::items_under(int root) const {
    return root == root_level ? std::vector<int>() : children_of(root);
}

std::vector<int> u_tv::selected_under(int root) const {
    std::vector<int> handles = items_under(root);
    std::erase_if(handles, [this](int handle) { return !of_isselected(handle); });
    return handles;
}

int u_tv::of_selectall() {
    return for_each_root([this](int root) { of_selectall(root); });
}

int u_tv::of_selectall(int al_root) {
    // Each child is switched in turn, so ticking one also ticks `al_root`, and of several radio
    // items the last ends up on.
    for (const int handle : items_under(al_root)) of_selectitem(handle, true);
    return 0;
}

int u_tv::of_deselectall() {
    return for_each_root([this](int root) { of_deselectall(root); });
}

int u_tv::of_deselectall(int al_root) {
    for (const int handle : items_under(al_root)) of_selectitem(handle, false);
    return 0;
}

int u_tv::of_getselecteditems(int al_root, Values& aa_data) const {
    for (const int handle : selected_under(al_root)) aa_data.push_back(get_item(handle)->data);
    return 0;
}

int u_tv::of_getselecteditems(int al_root, std::vector<int>& al_handles) const {
    for (const int handle : selected_under(al_root)) al_handles.push_back(handle);
    return 0;
}

int u_tv::of_getselecteditems(int al_root, QStringList& as_strings) const {
    for (const int handle : selected_under(al_root)) as_strings << get_item(handle)->label;
    return 0;
}

// Mouse and keys. The plain tree sees nothing of a click on a state picture, so the selection stays where it is.

bool u_tv::switch_by_click(const QMouseEvent& click) {
    const int handle = state_picture_at(click.position().toPoint());
    ib_stateclick = handle != no_item;
    // Any button on a state picture is kept from the plain tree, but only the left one switches.
    // Beside a picture the handle is `no_item`, whose state is `no_box`, so nothing is switched.
    if (click.button() == Qt::LeftButton) switch_item(handle);
    return ib_stateclick;
}

void u_tv::mousePressEvent(QMouseEvent* event) {
    if (!switch_by_click(*event)) TreeView::mousePressEvent(event);
}

void u_tv::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt reports the second of two quick presses as a double click. Handling it alike makes two
    // fast clicks switch the item twice.
    if (!switch_by_click(*event)) TreeView::mouseDoubleClickEvent(event);
}

void u_tv::mouseMoveEvent(QMouseEvent* event) {
    // The plain tree never saw the press on the picture, so it is not shown the drag that follows
    // either.
    if (!ib_stateclick) TreeView::mouseMoveEvent(event);
}

void u_tv::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space) return TreeView::keyPressEvent(event);
    // Holding Space down switches once; the repeats are swallowed.
    if (!event->isAutoRepeat()) switch_item(selected_item());
}

}  // namespace perivane::rights
