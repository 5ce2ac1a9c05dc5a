/*
 * Gives GoogleTest readable output for the program's value types; each overload sits in its type's
 * own namespace, because argument-dependent lookup finds it there.
 */
#pragma once

#include <QStringList>
#include <ostream>

#include "runtime/core/bounds.h"
#include "runtime/core/value.h"

// How GoogleTest shows these in a failure.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace perivane {

// A null and the text "null" print alike here.
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << (value.is_null() ? "null" : value.text().toStdString());
}
inline void PrintTo(Decimal number, std::ostream* out) {
    *out << number.to_string().toStdString();
}
inline void PrintTo(const Bounds& bounds, std::ostream* out) {
    *out << '{' << bounds.x << ", " << bounds.y << ", " << bounds.width << ", " << bounds.height << '}';
}

}  // namespace perivane
