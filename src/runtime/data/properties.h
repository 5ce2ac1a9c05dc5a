#pragma once

#include <QString>

#include "runtime/data/definition.h"

// The property texts of `DataStore::describe` and `DataStore::modify`, both served by one table.
namespace perivane {

QString describe_property(const DataStore& store, const QString& property);

/// Empty, or why a command is wrong; `definition` may then be half changed.
QString apply_commands(Definition& definition, const QString& commands);

}  // namespace perivane
