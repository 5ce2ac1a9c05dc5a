#pragma once

#include "runtime/data/definition.h"

namespace perivane::exporting {

/// The most that a cell of the file holds, in GBK bytes.
inline constexpr int cell_bytes = 60;

/// The cells of the file: the texts `a1` to `a55`.
Definition dw_savetoexcel();
/// The columns to write, which its sort puts in order from left to right.
Definition dw_savetoexcel_columns();

}  // namespace perivane::exporting
