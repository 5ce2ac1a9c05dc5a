#pragma once

#include "contracts/functions.h"

// Declared for their callers, and explained, in contracts/functions.h.
namespace perivane::controls {

void f_update_dw(Grid& p_datawindow);
int f_savemodify_data(Grid& p_dw);
bool f_dateisnull(std::optional<QDate> p_date);
int f_finditem(DropDownListBox& p_dropdownlist, const QString& p_string);

}  // namespace perivane::controls
