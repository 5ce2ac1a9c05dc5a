#pragma once

#include "contracts/names.h"
#include "rights/function_menu.h"
#include "rights/tick_tree.h"
#include "rights/tooltip.h"
#include "sheets/shop_window.h"

namespace perivane::rights {

/// Shows the menu rights of one account at a time as ticks in a tree of the menu, and stores them. They take effect at
/// that account's next login. Ticks that have not been stored are dropped without a question.
class w_szqx final : public ShopWindow {
public:
    w_szqx();

    /// The first item, in the order of the tree, whose data is `data`; `no_item` when there is none.
    static int get_tv_handle(const TreeView& tv_this, const QString& data);
    /// The number of items below the root.
    static int wf_get_tv_total(const TreeView& tv_this);
    void delete_tv() { tv_1.delete_items(); }
    /// Shows of `amenu` what the chosen account would see, by its stored rights.
    void set_user_menu(MenuItem& amenu) const;

private:
    void on_open() override;
    void on_activate() override;
    void on_close() override;

    void place_instructions();
    void get_menu(const MenuItem& amenu);

    void show_rights(int row);
    /// Takes every tick away.
    void of_selectall();
    void wf_setstate();

    void store_rights();
    /// Replaces one right inside the open transaction.
    SqlResult of_savemenu(const QString& item_class, const QString& item_name, const QString& useable,
                          const QString& userid) const;

    Grid& dw_1 = place_plain_grid("dw_1", names::dw_zymd, {37, 52, 997, 2148}, 10);   // the accounts
    u_tv& tv_1 = place_registered<u_tv>("u_tv", "tv_1", {1116, 88, 1664, 2076}, 20);  // the chosen account's rights

    m_menu lmenu;                         // what the tree is built from
    DataStore ds_menu{names::dw_output};  // the chosen account's rights, as they were stored when it was chosen
    bool is_rights_read = false;          // false when they could not be read, so that the tree stands for nothing
    QString is_nomenustr;                 // the items that stay out of the tree, each name between two "#"
    const QString is_menu_name = "";      // the sheet has no menu of its own
    nvo_tooltip tooltip;                  // has no tools, so it never shows
};

}  // namespace perivane::rights
