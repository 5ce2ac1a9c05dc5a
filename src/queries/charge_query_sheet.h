#pragma once

#include "queries/report_sheet.h"

namespace perivane::queries {

/// Lists the cash that came in over a period. What was paid from a card is not among it.
class w_belkor_cx final : public ReportSheet {
public:
    w_belkor_cx();

private:
    void search() override;
};

}  // namespace perivane::queries
