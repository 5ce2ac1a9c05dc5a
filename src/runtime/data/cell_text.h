#pragma once

#include "runtime/data/definition.h"

namespace perivane {

/// A value as a cell shows it. Money always has its two decimals; a date without a format shows its time of day only
/// when that is not midnight.
QString format_value(const Value& value, const QString& format = {});

/// What a typed text means for a column: a value, or why the column refuses it.
struct TypedValue {
    Value value;
    QString refusal;  ///< a short sentence for the operator; empty when the text is taken
};

/// An empty text is null. Nothing is ever rounded or cut to make it fit.
TypedValue read_typed(const QString& text, DataType type);

}  // namespace perivane
