#include "queries/report_sheet.h"

#include "runtime/windows/message_box.h"

namespace perivane::queries {

bool ReportSheet::succeeded(const SqlResult& result) {
    if (result) return true;
    dw_1.reset();
    st_96.clear();
    message_box("提示", "查询失败\r\n" + result.error());
    return false;
}

bool ReportSheet::show_scratch_table(const SqlResult& refilled) {
    if (!succeeded(refilled)) return false;
    dw_1.retrieve();
    return succeeded(dw_1.retrieval());
}

}  // namespace perivane::queries
