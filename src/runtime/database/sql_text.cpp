#include "runtime/database/sql_text.h"

#include <QRegularExpression>
#include <algorithm>

namespace perivane {

QString sql_outline(const QString& sql) {
    // A doubled quote needs no rule: it reads as two literals that touch.
    static const QRegularExpression passage(R"((--[^\n]*|/\*.*?(?:\*/|\z))|'[^']*'?|"[^"]*"?|`[^`]*`?|\[[^]]*]?)",
                                            QRegularExpression::DotMatchesEverythingOption);
    QString outline = sql;
    for (const QRegularExpressionMatch& match : passage.globalMatch(sql))
        std::fill_n(outline.begin() + match.capturedStart(), match.capturedLength(), match.hasCaptured(1) ? ' ' : '\'');
    return outline;
}

QString with_date_conversions(QString sql) {
    if (!sql.contains(u"convert", Qt::CaseInsensitive)) return sql;

    static const QRegularExpression conversion(R"(\bCONVERT\s*\(\s*DATE\s*,)",
                                               QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch& match : conversion.globalMatch(sql_outline(sql))) {
        const qsizetype length = match.capturedLength();  // which is kept, so that the later matches stay in place
        sql.replace(match.capturedStart(), length, QString("cdate(").leftJustified(length));
    }
    return sql;
}

}  // namespace perivane
