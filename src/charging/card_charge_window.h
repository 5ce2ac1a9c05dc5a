#pragma once

#include "charging/charge_window.h"
#include "contracts/card_windows.h"
#include "contracts/names.h"

namespace perivane::charging {

/// Charges the card that the lookup sheet found: a count card in uses, any other in money.
class w_belkor_vipsf final : public ChargeWindow, public CardReceiver {
public:
    w_belkor_vipsf();

    void wf_findcard(const QString& optype) override;

private:
    Grid& main_grid() override { return dw_2; }
    Commissions proposal() override;
    SqlResult store() override;
    void on_charged() override { refresh_card_lookup(); }

    bool is_count_card() const;

    Grid& dw_2 = place_plain_grid("dw_2", names::d_card_fk_cz, {}, 0);  // the card; never shown and never saved
};

}  // namespace perivane::charging
