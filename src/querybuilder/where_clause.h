#pragma once

#include <QStringList>
#include <optional>

namespace perivane::querybuilder {

/// What the operator typed, as one SQL literal for a field of the column type `type`. An empty value stays empty.
/// Nothing when the field is a number and the value is none.
std::optional<QString> sql_literal(const QString& value, const QString& type);

/// `sqltext` narrowed to the rows for which all of `terms` hold.
QString add_conditions(const QString& sqltext, const QStringList& terms);

/// Where conditions have to end: the place of the blank before the statement's own GROUP, or else before its ORDER,
/// from `start` on; 0 when there is neither. Places count GBK bytes from 1.
int findend(int start, const QString& sqltext);

/// `s_str` with `new_str` for every `old_str`, whatever its case. Null when any of them is.
std::optional<QString> replastr(std::optional<QString> s_str, const std::optional<QString>& old_str,
                                const std::optional<QString>& new_str);

}  // namespace perivane::querybuilder
