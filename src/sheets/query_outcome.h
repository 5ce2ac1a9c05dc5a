#pragma once

#include "runtime/database/sql_result.h"
#include "runtime/windows/message_box.h"

namespace perivane {

/// True for a success. A failure is told with its reason, since an empty list would pass for "nothing found".
inline bool query_succeeded(const SqlResult& result) {
    if (!result) message_box("提示", "查询失败\r\n" + result.error());
    return static_cast<bool>(result);
}

}  // namespace perivane
