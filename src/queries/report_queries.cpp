#include "queries/report_queries.h"

#include <array>

#include "contracts/codes.h"

namespace perivane::queries {
namespace {

/// One part of a line's description.
struct Detail {
    const char* label;
    const char* column;
};

constexpr Detail card_number{"卡号:", "kh"};
constexpr Detail kind_of_deposit{"", "bz"};
constexpr Detail service{"服务项目:", "fwxm"};
constexpr Detail hairdresser{"美发师:", "mfsmz"};
constexpr Detail assistant{"美发助理:", "mfzlmz"};

/// The SQL that joins the details. One that has no value leaves its place empty, not the whole description.
QString description(std::initializer_list<Detail> details) {
    QStringList parts;
    for (const Detail& detail : details) parts << QString("'%1' || coalesce(%2, '')").arg(detail.label, detail.column);
    return parts.join(" || ' |   ' || ");
}

/// Adds "SELECT `columns` FROM `table` WHERE ..." to `query`, joined to what it holds by UNION ALL.
void add_select(ReportQuery& query, const QStringList& columns, const QString& table, const Conditions& conditions) {
    if (!query.select.isEmpty()) query.select += " UNION ALL ";
    query.select += "SELECT " + columns.join(", ") + " FROM " + table + conditions.where();
    query.values.insert(query.values.end(), conditions.values().begin(), conditions.values().end());
}

/// Where the records of one table tell of a person's work.
struct WorkRecords {
    QString table;
    QString date;
    QString person;
    QString commission;
    QString service;
    QString description;
};

std::array<WorkRecords, 3> records_of(const QString& post) {
    const bool cuts = post == codes::hairdresser;
    const QString person = (cuts ? hairdresser : assistant).column;
    const QString commission = cuts ? "mfstc" : "mfzltc";
    const Detail partner = cuts ? assistant : hairdresser;
    return {{
        {"sfsfgl", "sfrq", person, commission, "fwxm", description({card_number, partner})},
        {"sfptsf", "sfrq", person, commission, "fwxm", description({partner})},
        {"card", "jkrq", "jkr", "tcje", "'发卡'", description({card_number})},
    }};
}

}  // namespace

ReportQuery takings(const Period& period) {
    ReportQuery query;
    add_select(query, {"czrq AS sfrq", "je", description({card_number, kind_of_deposit}) + " AS bz"}, "sfczjl",
               period.covering("czrq"));
    add_select(query, {"sfrq", "je", description({service, hairdresser, assistant}) + " AS bz"}, "sfptsf",
               period.covering("sfrq"));
    query.select += " ORDER BY sfrq";
    return query;
}

ReportQuery work(const QString& name, const QString& post, const Period& period) {
    // Each table is read once for both settlements: its rows for one person lie all over the file, so a second reading
    // would decrypt every page again. The index by person gives them by date; the list then puts those due at month
    // end first, keeping that order.
    const QString settled_when = QString("CASE sfytc WHEN '%1' THEN %2 END");
    ReportQuery query;
    int part = 0;
    for (const WorkRecords& records : records_of(post)) {
        add_select(query,
                   {
                       records.date + " AS sfrq",
                       "je",
                       settled_when.arg(codes::settled_at_month_end, records.commission) + " AS tcje",
                       settled_when.arg(codes::settled_at_once, records.commission) + " AS ytcje",
                       records.service + " AS fwxm",
                       records.description + " AS bz",
                       QString::number(++part) + " AS part",
                       QString("sfytc <> '%1' AS paid_at_once").arg(codes::settled_at_month_end),
                   },
                   records.table,
                   period.covering(records.date)
                       .add(records.person + " = ? AND sfytc IN (?, ?)",
                            {name, codes::settled_at_month_end, codes::settled_at_once}));
    }
    return query;
}

}  // namespace perivane::queries
