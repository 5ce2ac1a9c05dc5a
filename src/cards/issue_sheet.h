#pragma once

#include "contracts/names.h"
#include "sheets/data_sheet.h"

namespace perivane::cards {

/// Issues cards, one form after the other, over a list that shows which numbers are taken.
class w_card_fk final : public DataSheet {
public:
    w_card_fk();

private:
    Grid& main_grid() override { return dw_2; }
    void start() override;
    bool on_closequery() override;

    /// True when nothing on the form is left to store.
    bool store();
    void store_and_start_next();
    /// What is wrong with the card number of an issue that failed.
    enum class NumberFault { none, empty, taken };
    /// The failure box: the card number is named as the cause only where it is one, as when it is empty or taken.
    void tell_failed_issue(const SqlResult& failure, NumberFault fault);
    void start_card();
    void narrow_list();

    SheetGrid& dw_2 = place_grid("dw_2", names::d_card_fk, {5, 16, 2793, 856}, 30);              // the new card
    PictureButton& cb_1 = place_button("cb_1", "发卡", "./sysbmp/zc.ico", {2853, 52, 411}, 40);  // issues it
    SheetGrid& dw_1 = place_grid("dw_1", names::d_card_da, {14, 936, 3264, 576}, 40);  // all cards; never saved
};

}  // namespace perivane::cards
