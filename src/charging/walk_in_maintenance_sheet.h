#pragma once

#include "sheets/period_sheet.h"

namespace perivane::charging {

/// The walk-in charges, every field open to correction.
Definition d_belkor_ptsf_wh();

/// Corrects and deletes the walk-in charges of a period. Nothing is stored before the save button is pressed.
class w_ptsf_wh final : public PeriodSheet {
public:
    w_ptsf_wh();

private:
    void search() override;
};

}  // namespace perivane::charging
