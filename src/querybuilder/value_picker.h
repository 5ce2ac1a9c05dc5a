#pragma once

#include "runtime/data/data_store.h"

namespace perivane::querybuilder {

/// Fills `picker`, a `dw_temppopdw`, with what the drop-down or the code table of a column of `target` offers.
/// It is left empty when the column has neither, or is not there.
void fill_picker(DataStore& picker, const DataStore& target, const QString& column);

/// Takes the first entry off the code-table text `val`: "shown<tab>stored/shown<tab>stored/".
/// 0, or -1 when there is none or it has no tab.
int getval(QString& val, QString& dataval, QString& dispval);

}  // namespace perivane::querybuilder
