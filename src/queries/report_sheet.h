#pragma once

#include "queries/report_queries.h"
#include "sheets/period_sheet.h"

namespace perivane::queries {

/// A sheet whose list is worked out by several statements. It shows the outcome of all of them, or nothing.
class ReportSheet : public PeriodSheet {
protected:
    using PeriodSheet::PeriodSheet;

    /// True for a success. After a failure it empties the list and the result line, and tells the operator why.
    bool succeeded(const SqlResult& result);
    /// Retrieves the list by `query`, and is then like `succeeded`.
    bool show(const ReportQuery& query);
};

}  // namespace perivane::queries
