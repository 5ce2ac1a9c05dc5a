#pragma once

#include "contracts/card_windows.h"
#include "contracts/names.h"
#include "sheets/data_sheet.h"

namespace perivane::cards {

/// Puts money or uses on the card that the lookup sheet found. One opening makes at most one top-up.
class w_card_cz final : public DataSheet, public CardReceiver {
public:
    w_card_cz();

    void wf_findcard(const QString& optype) override;

private:
    Grid& main_grid() override { return dw_2; }

    void start_entry();
    void store();

    QString is_optype;  // the card number that was handed over

    // The card, but with the top-up's amounts and date in place of its own: this row must never be saved.
    SheetGrid& dw_2 = place_grid("dw_2", names::d_card_fk_cz, {5, 16, 2825, 888}, 30);
    PictureButton& cb_1 = place_button("cb_1", "充值", "./sysbmp/zc.ico", {2322, 952, 411}, 40);  // stores the top-up
};

}  // namespace perivane::cards
