#include "querybuilder/where_clause.h"

#include <QRegularExpression>

#include "runtime/core/text.h"
#include "runtime/database/sql_text.h"

namespace perivane::querybuilder {
namespace {

constexpr QStringView where = u"WHERE";

/// The operator may type a value bare or in quotes of either kind.
QString string_literal(QString value) {
    static const QRegularExpression enclosing_quotes(R"(\A['"]|['"]\z)");
    return '\'' + value.remove(enclosing_quotes).replace("'", "''") + '\'';
}

bool is_plain_number(const QString& value) {
    static const QRegularExpression form(R"(\A[+-]?(\d+\.?\d*|\.\d+)\z)");
    return value.contains(form);
}

/// Finds `keyword` where it is no part of a name or a parameter.
QRegularExpression whole_word(QStringView keyword) {
    return QRegularExpression(
        QString(R"((?<![\w.:@$])%1(?![\w$]))").arg(keyword),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

/// The index of `keyword` in the statement itself, not in a subquery; -1 when it is not there.
qsizetype find_keyword(const QString& outline, QStringView keyword, qsizetype from = 0) {
    for (const QRegularExpressionMatch& match : whole_word(keyword).globalMatch(outline, from)) {
        const QStringView before = QStringView(outline).first(match.capturedStart());
        if (before.count('(') == before.count(')')) return match.capturedStart();
    }
    return -1;
}

/// `sql` without a comment that runs to its end. That would swallow what is appended, up to a mark inside a value.
QString without_open_comment(const QString& sql) {
    const QString outline = sql_outline(sql + 'x');
    if (!outline.endsWith(' ')) return sql;
    return sql.first(QStringView(outline).trimmed().end() - outline.begin());
}

/// `sql` with the condition that fills it from `from` on in parentheses, when that holds an OR. AND binds more tightly,
/// so what is added would narrow only the last of the alternatives.
QString with_alternatives_enclosed(QString sql, qsizetype from) {
    const QString outline = sql_outline(sql);
    const QStringView condition = QStringView(outline).sliced(from).trimmed();
    if (!condition.contains(whole_word(u"OR"))) return sql;
    return sql.insert(condition.end() - outline.begin(), ')').insert(condition.begin() - outline.begin(), '(');
}

}  // namespace

std::optional<QString> sql_literal(const QString& value, const QString& type) {
    if (value.isEmpty()) return value;
    if (type.contains("char")) return string_literal(value);
    if (type.contains("date")) return "CONVERT(DATE," + string_literal(value) + ')';
    return is_plain_number(value) ? std::optional(value) : std::nullopt;
}

QString add_conditions(const QString& sqltext, const QStringList& terms) {
    if (terms.isEmpty()) return sqltext;

    const qsizetype where_at = find_keyword(sql_outline(sqltext), where);
    const int end = findend(where_at < 0 ? 1 : gbk_length(sqltext.first(where_at)) + 1, sqltext);
    const QString head = end > 0 ? gbk_left(sqltext, end) : without_open_comment(sqltext);
    const QString tail = end > 0 ? ' ' + sqltext.sliced(head.size()) : QString();
    const QString clause = terms.join("  and  ") + ' ';
    if (where_at < 0) return head + " WHERE " + clause + tail;
    return with_alternatives_enclosed(head, where_at + where.size()) + " and  " + clause + tail;
}

int findend(int start, const QString& sqltext) {
    const QString outline = sql_outline(sqltext);
    const qsizetype after_blank = gbk_left(sqltext, start - 1).size() + 1;
    for (const QStringView keyword : {u"GROUP", u"ORDER"}) {
        if (const qsizetype at = find_keyword(outline, keyword, after_blank); at >= 0)
            return gbk_length(sqltext.first(at));
    }
    return 0;
}

std::optional<QString> replastr(std::optional<QString> s_str, const std::optional<QString>& old_str,
                                const std::optional<QString>& new_str) {
    if (!s_str || !old_str || !new_str) return std::nullopt;
    if (!old_str->isEmpty()) s_str->replace(*old_str, *new_str, Qt::CaseInsensitive);
    return s_str;
}

}  // namespace perivane::querybuilder
