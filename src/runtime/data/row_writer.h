#pragma once

#include <map>

#include "runtime/data/row_buffer.h"
#include "runtime/database/transaction.h"

namespace perivane {

/// The automatic numbers that the database gave to inserted rows.
using AssignedKeys = std::map<RowId, std::int64_t>;

/// Writes the deleted, the changed and the new rows, in that order, and stops at the first failure. It commits nothing
/// and leaves `rows` as they are.
///
/// An UPDATE sets only the columns that changed, finds its row by the key that the row was read with, and fails when
/// it finds none. So a list that has gone stale cannot write an old balance back.
SqlResult write_rows(Transaction& transaction, const Definition& definition, const RowBuffer& rows,
                     AssignedKeys& assigned);

}  // namespace perivane
