#pragma once

#include "contracts/menu_engine.h"
#include "menus/item_table.h"

namespace perivane::menus {

/// Gives drop-down menus their icons and highlight styles. It keeps a record of each entry that it takes, and answers
/// the menus' requests from those. The entries of a menu bar are never taken.
class nvo_supermenu_class final : public MenuEngine {
public:
    void of_registerwindow(Window& aw_win) override;
    void of_setvisible(MenuItem& am_menu, bool ab_visible) override;
    void of_setmenuicon(const QString& as_type, const QString& as_itemname, const QString& as_icon) override;

    /// Registers the visible items of `am_menu`, which shows as the bar or drop-down `al_hmenu`, and all below them.
    /// A bar has level 0.
    void of_registermenu(MenuItem& am_menu, int ai_level, const QWidget* al_hmenu);
    /// The same for a menu that has no `MenuItem`s. Called again, it picks up the states that the entries have then.
    void of_registermenu(int ai_level, const QWidget* al_hmenu);

    std::optional<QSize> of_measureitem(int itemdata) const override;
    bool of_drawitem(Canvas& canvas, const DrawItem& request) const override;

    const ItemTable& records() const { return ist_menuinfo; }

private:
    void register_added_entries(const MenuItem& menu, int level, const QWidget& drop_down);
    void register_bare_entry(QAction& entry, int level);
    /// Takes an entry that has no item under the record of its text, which is made if there is none yet.
    Ref<MenuItem> take_by_text(QAction& entry, int level);
    /// Null too when the record's item is gone.
    const ust_menuinfo* record_of(int itemdata) const;

    ItemTable ist_menuinfo;
    Ref<Window> iw_win;   // the window registered last
    MenuItem own_items_;  // holds text and state for the entries that have no item
};

/// Whether the flag `al_exponent`, a power of two, is set in `al_src`. The flag 0 never is.
bool of_containselement(int al_src, int al_exponent);

}  // namespace perivane::menus
