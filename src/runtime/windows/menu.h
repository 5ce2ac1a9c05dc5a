#pragma once

#include <QAction>
#include <QMenu>
#include <memory>
#include <vector>

#include "runtime/core/object.h"

namespace perivane {

/// A menu item's face on the frame's toolbar.
struct ToolbarItem {
    /// A stock picture or a picture file. Without one the item has no button.
    QString picture;
    QString text;
    /// The button shows while this is on, whether or not the item shows in its menu.
    bool visible = true;
    /// Buttons stand in ascending order, and in menu order among equals.
    int order = 0;
    /// Above 0, a gap stands before the button.
    int space = 0;

    bool operator==(const ToolbarItem&) const = default;
};

/// A menu bar, one of its menus or an item of those: each is a tree of the next. The text "-" makes a separator.
class MenuItem : public Object {
public:
    explicit MenuItem(QString name = {}, const QString& text = {});
    ~MenuItem() override;

    /// Appends a new item and returns it.
    MenuItem& add(const QString& name, const QString& text);

    /// The object name, which is also the item's key in an operator's rights.
    const QString& name() const { return name_; }
    /// Null for the bar.
    MenuItem* parent() const { return parent_; }
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
    /// This item or one anywhere below it. Throws a `ScriptError` when there is none of that name.
    MenuItem& item(const QString& name);
    /// This item and all below it, in menu order.
    std::vector<MenuItem*> all_items();

    const QString& text() const { return text_; }
    void set_text(const QString& text);
    /// The line that the status bar shows while the item or its button is highlighted.
    QString microhelp() const { return action_.statusTip(); }
    void set_microhelp(const QString& line);
    bool visible() const { return action_.isVisible(); }
    void set_visible(bool visible) { action_.setVisible(visible); }
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool checked() const { return action_.isChecked(); }
    void set_checked(bool checked);

    const ToolbarItem& toolbar_item() const { return toolbar_item_; }
    void set_toolbar_item(const ToolbarItem& item);
    void set_toolbar_item_visible(bool visible);

    /// The entry that stands for this item in its menu.
    QAction& action() { return action_; }
    /// What drops down from this item; null while it has no items.
    QMenu* drop_down() const { return drop_down_.get(); }

    /// Runs `on_clicked` after the current event, as choosing the item does, unless a box is waiting by then.
    void post_clicked();

    /// Free for the menu's owner.
    QString tag;
    Script<void()> on_clicked;
    /// Of the root: something that the toolbar shows has changed, anywhere in the tree.
    std::function<void()> on_toolbar_changed;

private:
    void toolbar_changed();

    QString name_;
    QString text_;
    bool enabled_ = true;
    ToolbarItem toolbar_item_;
    MenuItem* parent_ = nullptr;
    QAction action_;
    std::unique_ptr<QMenu> drop_down_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace perivane
