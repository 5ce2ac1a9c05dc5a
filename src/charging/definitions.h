#pragma once

#include "runtime/data/definition.h"

namespace perivane::charging {

/// Every walk-in charge with all its columns, written back by its number. It has no layout yet.
Definition walk_in_rows();

// A new charge on a form: against a card, of a walk-in customer.
Definition d_belkor_vipsf();
Definition d_belkor_ptsf();

/// The charges of one card, newest first.
Definition d_belkor_belkor_lb();

}  // namespace perivane::charging
