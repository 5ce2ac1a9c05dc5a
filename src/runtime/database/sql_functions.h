#pragma once

struct sqlite3;

namespace perivane {

/// Gives a connection the functions that the program's statements use beyond SQLite's own:
///
///     cdate(text)                    the moment in the stored form, or null when the text is none
///     now()                          the program's clock
///     dateadd(unit, count, moment)   units: 'yyyy', 'm', 'd'; a day that the month lacks becomes its last
///     datediff(unit, from, to)       the number of year, month or day boundaries between the two
///     iif(test, then, otherwise)
///     money_sum(amount)              like sum, but exact to the fen over any number of rows, and 0 over none
bool add_sql_functions(sqlite3* connection);

}  // namespace perivane
