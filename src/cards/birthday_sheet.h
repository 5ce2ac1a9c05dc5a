#pragma once

#include "contracts/names.h"
#include "sheets/data_sheet.h"

namespace perivane::cards {

/// Lists the cards whose holder has a birthday within some days. Edits are stored only by the closing question.
class w_card_srts final : public DataSheet {
public:
    w_card_srts();

private:
    Grid& main_grid() override { return dw_2; }
    void start() override;
    bool on_closequery() override;

    void search();

    PictureButton& cb_2 = place_button("cb_2", "查找(&C)", "./sysbmp/cx.ico", {91, 16, 411}, 10);  // searches
    EditMask& em_1 = place<EditMask>("em_1", {626, 16, 283, 92}, 20, "#####");                     // the number of days
    SheetGrid& dw_2 = place_grid("dw_2", names::d_card_srts, {27, 120, 4539, 2040}, 30);           // the cards
};

}  // namespace perivane::cards
