#pragma once

#include "sheets/period_sheet.h"

namespace perivane::queries {

/// A sheet whose list is worked out by several statements. It shows the outcome of all of them, or nothing.
class ReportSheet : public PeriodSheet {
protected:
    using PeriodSheet::PeriodSheet;

    /// True for a success. After a failure it empties the list and the result line, and tells the operator why.
    bool succeeded(const SqlResult& result);
    /// Like `succeeded`, for the refilling of the scratch table behind the list, which it then retrieves.
    bool show_scratch_table(const SqlResult& refilled);
};

}  // namespace perivane::queries
