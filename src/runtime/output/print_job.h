#pragma once

#include "runtime/data/data_store.h"

namespace perivane {

/// Prints the rows on the default printer, under the store's print settings. The operator is asked before a very long
/// printout, and for the name of a PDF file. A failure is shown in a box, and so is a PDF file that is written but not
/// sure to last; giving up at a question is no failure.
void print_rows(const DataStore& store);

}  // namespace perivane
