#pragma once

#include <QStringList>

#include "runtime/core/value.h"

namespace perivane {

/// The conditions of a search, all of which must hold. What the operator typed is only ever among the values.
class Conditions {
public:
    /// `test` is SQL with a "?" for each of `values`.
    Conditions& add(const QString& test, const Values& values = {}) {
        tests_ << test;
        values_.insert(values_.end(), values.begin(), values.end());
        return *this;
    }

    /// To append to a statement: " WHERE ...", or nothing while there is no condition.
    QString where() const { return tests_.isEmpty() ? QString() : " WHERE " + tests_.join(" AND "); }
    const Values& values() const { return values_; }

private:
    QStringList tests_;
    Values values_;
};

}  // namespace perivane
