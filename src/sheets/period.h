#pragma once

#include <QDate>

#include "sheets/conditions.h"

namespace perivane {

/// The whole days from `first` to `last`. An end that is `empty_date()` is open.
struct Period {
    QDate first = empty_date();
    QDate last = empty_date();

    /// What two date fields ask of a list of takings: all time without a from-date, that day alone without a to-date.
    static Period of_takings(QDate from, QDate to);

    /// Asks for the rows whose `column` lies in the period. The column stands bare, so that its index can serve.
    Conditions covering(const QString& column) const;
};

}  // namespace perivane
