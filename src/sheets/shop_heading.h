#pragma once

#include "runtime/data/data_store.h"

namespace perivane {

/// Whose list it is: the shop's name and "制表", over the list at the top of every printed and previewed page.
PageHeading shop_heading();

/// Prints the rows under the shop's heading. The list's own print settings stay as they were.
void print_under_shop_heading(DataStore& rows);

}  // namespace perivane
