/*
 * Builds grid definitions from a description of a table: `Table::rows` picks the named columns and
 * writes the SELECT, `card_rows` supplies the card table, and `of_one_card` adds a condition on
 * the card number to a finished definition.
 */
#include "sheets/table_rows.h"

#include <algorithm>

#include "contracts/codes.h"
#include "runtime/core/script.h"

namespace perivane {

Definition Table::rows(const QStringList& names) const {
    Definition definition{.select = "SELECT " + names.join(", ") + " FROM " + name, .table = name, .keys = {key}};
    // Keeps the columns in the order of `names`, which is also the order of the SELECT list.
    for (const QString& wanted : names) {
        const auto column = std::ranges::find(columns, wanted, &Column::name);
        // A misspelt name thus fails while the definition is built, before any SQL reaches the
        // database.
        if (column == columns.end()) throw ScriptError(name + " has no column " + wanted);
        definition.columns.push_back(*column);
    }
    return definition;
}

Definition card_rows(const QStringList& names) {
    const Table card{"card",
                     "kh",
                     {
                         {"kh", type::text(50)},
                         {"xm", type::text(10)},
                         {"sr", type::date_time},
                         {"lxdh", type::text(20)},
                         {"sfzh", type::text(30)},
                         {"je", type::integer},
                         {"cs", type::integer},
                         {.name = "kplx", .type = type::text(10), .initial = codes::count_card},
                         {.name = "jkrq", .type = type::date_time, .starts_today = true},
                         {"jkr", type::text(20)},
                         {"tcje", type::decimal},
                         {"sfytc", type::text(20)},
                     }};
    Definition rows = card.rows(names);
    // A list of cards that the operator corrects must not write over a top-up or a charge booked since it was read.
    if (names.contains("je") && names.contains("cs")) rows.guarded = QStringList{"je", "cs"};
    return rows;
}

Definition of_one_card(Definition rows, const QString& order) {
    // Appended as plain text, so the statement must not yet have a WHERE or ORDER BY. With the
    // columns kh and xm and the order "xm" it becomes "SELECT kh, xm FROM card WHERE kh = :p_kh
    // ORDER BY xm".
    rows.select += " WHERE kh = :p_kh";
    if (!order.isEmpty()) rows.select += " ORDER BY " + order;
    // The name has to match the ":p_kh" in the statement, which takes the number given to
    // `retrieve`.
    rows.arguments = QStringList{"p_kh"};
    return rows;
}

}  // namespace perivane
