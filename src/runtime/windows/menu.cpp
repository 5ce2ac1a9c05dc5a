/*
 * Keeps a tree of menu items, each with its own `QAction` and, from its first child on, a
 * drop-down that lists the children's actions. Choosing an item posts its script instead of
 * running it inside Qt's signal. Changes that matter to the toolbar climb through the parents to
 * the root, whose callback reports them.
 */
#include "runtime/windows/menu.h"

#include <QApplication>

#include "runtime/core/text.h"
#include "runtime/windows/owner_drawn_menu.h"

namespace perivane {

MenuItem::MenuItem(QString name, const QString& text) : name_(std::move(name)) {
    set_text(text);
    QObject::connect(&action_, &QAction::triggered, &action_, [this] {
        // Qt has already toggled a checkable action when this signal comes, so toggling again
        // restores the mark.
        action_.setChecked(!action_.isChecked());  // only the menu's owner sets the check mark
        post_clicked();
    });
}

MenuItem::~MenuItem() = default;

MenuItem& MenuItem::add(const QString& name, const QString& text) {
    if (!drop_down_) {
        drop_down_ = std::make_unique<DropDown>();
        drop_down_->setSeparatorsCollapsible(false);  // a separator shows where it was put, also at the end
        action_.setMenu(drop_down_.get());
    }
    // Held by pointer, so that an item's address, which its children and its signal handler keep,
    // survives the growth of the list.
    MenuItem& item = *items_.emplace_back(std::make_unique<MenuItem>(name, text));
    item.parent_ = this;
    drop_down_->addAction(&item.action_);
    return item;
}

MenuItem& MenuItem::item(const QString& name) {
    for (MenuItem* item : all_items()) {
        if (equal_ignoring_case(item->name_, name)) return *item;
    }
    throw ScriptError("the menu has no item \"" + name + '"');
}

// Depth first, each item before its children: a bar with menus A (items B, C) and D gives bar, A,
// B, C, D. `item` therefore returns the first match in that order.
std::vector<MenuItem*> MenuItem::all_items() {
    std::vector<MenuItem*> all{this};
    for (const auto& item : items_) std::ranges::copy(item->all_items(), std::back_inserter(all));
    return all;
}

void MenuItem::set_text(const QString& text) {
    text_ = text;
    action_.setSeparator(text == "-");
    action_.setText(action_.isSeparator() ? QString() : text);
}

void MenuItem::set_microhelp(const QString& line) {
    action_.setStatusTip(line);
    toolbar_changed();
}

void MenuItem::set_enabled(bool enabled) {
    enabled_ = enabled;
    action_.setEnabled(enabled);
    toolbar_changed();
}

void MenuItem::set_checked(bool checked) {
    action_.setCheckable(checked);
    action_.setChecked(checked);
}

void MenuItem::set_toolbar_item(const ToolbarItem& item) {
    // The new value is stored in any case; an equal one causes no notice.
    if (std::exchange(toolbar_item_, item) != item) toolbar_changed();
}

void MenuItem::set_toolbar_item_visible(bool visible) {
    if (std::exchange(toolbar_item_.visible, visible) != visible) toolbar_changed();
}

void MenuItem::post_clicked() {
    post_call([this] {
        // Tested when the posted call runs, so a box opened since the click also suppresses the
        // script.
        if (!QApplication::activeModalWidget()) on_clicked();
    });
}

void MenuItem::toolbar_changed() {
    if (parent_) return parent_->toolbar_changed();
    if (on_toolbar_changed) on_toolbar_changed();
}

}  // namespace perivane
