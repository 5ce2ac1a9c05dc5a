#pragma once

#include "runtime/data/data_store.h"

namespace perivane {

/// Writes the rows of `store`, whose columns hold texts, to an .xlsx file, without a line of headings.
/// With an empty `filename` the operator chooses the file.
///
/// False when the operator cancels, or has been told why the file cannot be written. A file that was there is then
/// still whole.
bool save_as_spreadsheet(const DataStore& store, const QString& filename);

}  // namespace perivane
