#pragma once

#include "queries/report_sheet.h"

namespace perivane::queries {

/// Lists one person's work and commissions, for this month at first. It settles nothing.
class w_gzyy_cx final : public ReportSheet {
public:
    w_gzyy_cx();

private:
    void start() override;
    void search() override;

    SheetGrid& dw_2;  // the staff; its current row is who is counted
};

}  // namespace perivane::queries
