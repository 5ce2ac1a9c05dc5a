#pragma once

#include "runtime/data/definition.h"

namespace perivane::rights {

/// The accounts as the accounts sheet keeps them. Like the two lists below, it leaves the built-in account out.
Definition dw_xt_zymd();
/// Number and name of each account, to choose from.
Definition dw_zymd();
/// The same for the accounts below the administrator's level; its changes can be stored.
Definition dw_zymd_ly();

/// The rights of one account.
Definition dw_output();
/// Names that come from no table.
Definition dw_import();

}  // namespace perivane::rights
