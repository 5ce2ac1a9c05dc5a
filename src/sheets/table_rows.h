#pragma once

#include <vector>

#include "runtime/data/definition.h"

namespace perivane {

/// A table of the database, as far as grids need to know it.
struct Table {
    QString name;
    QString key;
    std::vector<Column> columns;

    /// A definition of the named columns of every row, in that order, written back by the key. It has no layout yet.
    Definition rows(const QStringList& names) const;
};

/// The named columns of every card.
Definition card_rows(const QStringList& names);

/// Narrows a definition to the rows of the card whose number `retrieve` is given.
Definition of_one_card(Definition rows, const QString& order = {});

}  // namespace perivane
