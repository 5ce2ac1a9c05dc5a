#pragma once

#include "queries/report_sheet.h"

namespace perivane::queries {

/// Tells the cash that came in over a period, and how much of it has gone or is still to go to the staff.
class w_stravel_jyfx final : public ReportSheet {
public:
    w_stravel_jyfx();

private:
    void search() override;
    void add_figure(const QString& subject, Decimal amount, const QString& explanation);
};

}  // namespace perivane::queries
