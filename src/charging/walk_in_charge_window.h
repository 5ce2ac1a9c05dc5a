#pragma once

#include "charging/charge_window.h"

namespace perivane::charging {

/// Charges a customer without a card, who pays on the spot.
class w_belkor_ptsf final : public ChargeWindow {
public:
    w_belkor_ptsf();

private:
    Grid& main_grid() override { return dw_1; }
    void start() override;
    Commissions proposal() override;
    SqlResult store() override { return dw_1.save(); }
};

}  // namespace perivane::charging
