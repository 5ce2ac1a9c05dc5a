#pragma once

#include <QString>

namespace perivane {

/// `sql` at its own length, with its comments turned into blanks and all that is quoted into quote marks.
/// A word that is found in it is a word of the statement itself.
QString sql_outline(const QString& sql);

/// `sql` with `cdate(text)` for each `CONVERT(DATE, text)`. That cannot be a function of the connection, since SQLite
/// would look for a column named DATE.
QString with_date_conversions(QString sql);

}  // namespace perivane
