#pragma once

#include "runtime/data/definition.h"

namespace perivane::queries {

/// Every card. The card query and card maintenance append their conditions and their order.
Definition d_cx_card();
/// The last result of the charge query.
Definition d_cx_belkor();
/// The last result of the staff statistics.
Definition d_cx_gzyy();
/// The figures of the business statistics, which their sheet puts in.
Definition d_cx_jyfx();

}  // namespace perivane::queries
