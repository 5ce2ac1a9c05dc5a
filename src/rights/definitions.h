#pragma once

#include "runtime/data/definition.h"

namespace perivane::rights {

/// The rights of one account.
Definition dw_output();

}  // namespace perivane::rights
