/*
 * Takes a charge that needs no card lookup, so the form is ready as soon as the window starts.
 */
#include "charging/walk_in_charge_window.h"

#include "contracts/functions.h"
#include "contracts/globals.h"
#include "contracts/names.h"

namespace perivane::charging {

w_belkor_ptsf::w_belkor_ptsf()
    : ChargeWindow({.title = "普通客户收费",
                    .tag = "没有办卡的客户如何收费",
                    .bounds = {0, 0, 1275, 1688},
                    .trim = Trim::minimize_box},
                   names::d_belkor_ptsf, "普通收费") {}

void w_belkor_ptsf::start() {
    f_center(*this);
    // Inserts row 1, which service() and amount() read when a commission is proposed.
    start_charge();
}

Commissions w_belkor_ptsf::proposal() {
    return commissions_for_money(sqlca(), Customer::walk_in, service(), amount());
}

}  // namespace perivane::charging
