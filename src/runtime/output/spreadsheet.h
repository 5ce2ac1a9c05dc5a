#pragma once

#include "runtime/data/data_store.h"

namespace perivane {

/// Writes the rows of `store`, whose columns hold texts, to an .xlsx file, without a line of headings.
/// With an empty `filename` the operator chooses the file.
///
/// True when the file is written, which the caller tells. False when the operator cancels, or has been told why the
/// file cannot be written, and a file that was there is then still whole; false too when the file is written but the
/// disk reported an error afterwards, which the operator has been told as well.
bool save_as_spreadsheet(const DataStore& store, const QString& filename);

}  // namespace perivane
