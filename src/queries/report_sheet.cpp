/*
 * Gives report sheets one path for outcomes: a failed statement clears what an earlier search left
 * before the operator hears of it.
 */
#include "queries/report_sheet.h"

#include "sheets/query_outcome.h"

namespace perivane::queries {

bool ReportSheet::succeeded(const SqlResult& result) {
    if (result) return true;
    dw_1.reset();
    st_96.clear();
    return query_succeeded(result);
}

bool ReportSheet::show(const ReportQuery& query) {
    dw_1.retrieve_by(query.select, query.values);
    return succeeded(dw_1.retrieval());
}

}  // namespace perivane::queries
