#pragma once

#include "runtime/data/definition.h"

namespace perivane::exporting {

/// The cells of the file: the texts `a1` to `a55`, each as long as a spreadsheet's cell allows.
Definition dw_savetoexcel();
/// The columns to write, which its sort puts in order from left to right.
Definition dw_savetoexcel_columns();

}  // namespace perivane::exporting
