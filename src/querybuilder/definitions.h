#pragma once

#include "runtime/data/definition.h"

namespace perivane::querybuilder {

/// The relations that a condition can ask for.
QStringList operators();

/// The catalogue of the fields that can be searched.
Definition dw_fildlist();
/// The catalogue as a drop-down list.
Definition dw_fildlist_pop();
/// The conditions, one in each row.
Definition dw_term();
/// The values that the current condition's field can take.
Definition dw_temppopdw();

}  // namespace perivane::querybuilder
