#pragma once

#include "contracts/card_windows.h"
#include "contracts/names.h"
#include "sheets/data_sheet.h"

namespace perivane::cards {

/// Finds a card by its number, shows it with its deposits and charges, and leads on to a top-up or a charge.
class w_card_op final : public DataSheet, public CardLookup {
public:
    w_card_op();

    void wf_setoptype(const QString& optype) override;
    void wf_refresh() override;

private:
    Grid& main_grid() override { return dw_2; }
    void start() override;
    void on_show() override {}  // its controls are never scaled
    void on_activate() override;
    bool on_closequery() override;
    bool on_key(const QKeyEvent& key) override;

    void search();
    void select_number();
    /// Opens the named window and tells it the number. Null when no card has been found yet.
    Window* hand_card_to(const QString& window_name);
    void launch_charge();
    bool store();

    QString is_optype;  // the mode

    PictureButton& cb_3 = place_button("cb_3", "收费", "./sysbmp/zc.ico", {2853, 344, 411}, 50);    // leads to a charge
    PictureButton& cb_2 = place_button("cb_2", "查找卡片", "./sysbmp/cx.ico", {750, 36, 411}, 20);  // searches
    SingleLineEdit& sle_1 = place<SingleLineEdit>("sle_1", {37, 28, 686, 104}, 10);                 // the card number
    PictureButton& cb_1 = place_button("cb_1", "充值", "./sysbmp/zc.ico", {2853, 216, 411}, 40);    // leads to a top-up
    SheetGrid& dw_3 =
        place_grid("dw_3", names::d_belkor_belkor_lb, {1696, 1100, 1883, 1152}, 50);       // charges; never saved
    SheetGrid& dw_1 = place_grid("dw_1", names::d_card_czjl, {27, 1100, 1659, 1152}, 40);  // deposits; never saved
    SheetGrid& dw_2 = place_grid("dw_2", names::d_card_fk_find, {5, 188, 2793, 856}, 30);  // the card
    StaticText& st_1 = place_label("st_1", "下面卡片中的修改尚未存储。", {1220, 60, 1560, 64});  // after a refused save
};

}  // namespace perivane::cards
