#include "sheets/table_rows.h"

#include <algorithm>

#include "runtime/core/script.h"

namespace perivane {

Definition Table::rows(const QStringList& names) const {
    Definition definition{.select = "SELECT " + names.join(", ") + " FROM " + name, .table = name, .keys = {key}};
    for (const QString& wanted : names) {
        const auto column = std::ranges::find(columns, wanted, &Column::name);
        if (column == columns.end()) throw ScriptError(name + " has no column " + wanted);
        definition.columns.push_back(*column);
    }
    return definition;
}

Definition of_one_card(Definition rows, const QString& order) {
    rows.select += " WHERE kh = :p_kh";
    if (!order.isEmpty()) rows.select += " ORDER BY " + order;
    rows.arguments = QStringList{"p_kh"};
    return rows;
}

}  // namespace perivane
