#include "queries/report_sheet.h"

#include "sheets/query_outcome.h"

namespace perivane::queries {

bool ReportSheet::succeeded(const SqlResult& result) {
    if (result) return true;
    dw_1.reset();
    st_96.clear();
    return query_succeeded(result);
}

bool ReportSheet::show_scratch_table(const SqlResult& refilled) {
    if (!succeeded(refilled)) return false;
    dw_1.retrieve();
    return succeeded(dw_1.retrieval());
}

}  // namespace perivane::queries
