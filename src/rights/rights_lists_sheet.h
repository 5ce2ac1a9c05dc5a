#pragma once

#include "contracts/names.h"
#include "runtime/windows/list_box.h"
#include "sheets/shop_window.h"

namespace perivane::rights {

/// Grants menu items by moving their names between two lists. No menu leads here, and the frame does not read what
/// this stores in `menu_user`: the rights that count are those of `w_szqx`.
class w_qxsz final : public ShopWindow {
public:
    w_qxsz();

private:
    void on_open() override { dw_1.retrieve(); }
    void on_activate() override;
    void on_close() override;

    void show_grants(int row);
    void store_grants();

    bool is_grants_read = false;  // false when they could not be read, so that the lists stand for nothing

    // The accounts
    Grid& dw_1 = place_plain_grid("dw_1", names::dw_zymd, {37, 24, 997, 2516}, 60);
    // The names that the chosen account lacks, and those that it has
    ListBox& lb_1 = place<ListBox>("lb_1", {1042, 24, 1600, 2516}, 10, ListBox::ExtendedSelection);
    ListBox& lb_2 = place<ListBox>("lb_2", {3022, 24, 1600, 2516}, 50, ListBox::MultiSelection);
    // Grant and withdraw the selected names
    PictureButton& cb_1 = place_button("cb_1", ">>", {}, {2656, 644, 361}, 30);
    PictureButton& cb_2 = place_button("cb_2", "<<", {}, {2656, 984, 361}, 40);
    // Grant and withdraw all names
    PictureButton& cb_3 = place_button("cb_3", "全选中(&Q)", R"(.\sysbmp\qbxz.ico)", {2656, 1324, 361}, 50);
    PictureButton& cb_4 = place_button("cb_4", "全取消(&C)", R"(.\sysbmp\hf.ico)", {2656, 1664, 361}, 60);
};

}  // namespace perivane::rights
