#pragma once

#include "runtime/data/definition.h"

namespace perivane::maintenance {

// The lists of the three sheets.
Definition d_dravenn_cssz();
Definition d_dravenn_gzyy();
Definition d_dravenn_fwxm();

// The pick lists of other forms: all staff, hairdressers, assistants, service items.
Definition d_pop_gzyy();
Definition d_pop_mfs();
Definition d_pop_mfzl();
Definition d_pop_fwxm();

}  // namespace perivane::maintenance
