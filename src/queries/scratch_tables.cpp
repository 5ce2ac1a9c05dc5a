/*
 * Rebuilds the scratch tables from the shop's records. The two public functions only describe what
 * to copy, as a list of `Copy` entries, and `refill` empties the table and turns the entries into
 * INSERT ... SELECT statements. Descriptions are SQL expressions put together here, so the
 * database works them out and no row passes through the program. Names of tables and columns
 * become part of the text, while the person's name and the settlement go in as values for a "?".
 */
#include "queries/scratch_tables.h"

#include <array>

#include "contracts/codes.h"

namespace perivane::queries {
namespace {

/// Some rows of `table`, to be copied: `values` go into `columns` of the scratch table.
struct Copy {
    // `columns` and `values` pair up by position, so both need the same length and order. A value
    // here is an SQL expression over `table`, not data.
    QString columns;
    QStringList values;
    QString table;
    Conditions conditions;
};

SqlResult refill(Transaction& sqlca, const QString& scratch_table, const std::vector<Copy>& copies) {
    return sqlca.atomically([&] {
        SqlResult result = sqlca.execute("DELETE FROM " + scratch_table);
        for (auto copy = copies.begin(); result && copy != copies.end(); ++copy) {
            const QString insert = QString("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                                       .arg(scratch_table, copy->columns, copy->values.join(", "), copy->table);
            // The conditions are appended after `arg` has filled the places, so a percent sign in
            // them cannot be taken for one.
            result = sqlca.execute(insert + copy->conditions.where(), copy->conditions.values());
        }
        return result;
    });
}

/// One part of a line's description.
struct Detail {
    // Goes between single quotes in the SQL as it stands, so a label must not hold one.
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
    // For `card_number` and `assistant` the result is '卡号:' || coalesce(kh, '') || ' |   ' ||
    // '美发助理:' || coalesce(mfzlmz, '').
    QStringList parts;
    for (const Detail& detail : details) parts << QString("'%1' || coalesce(%2, '')").arg(detail.label, detail.column);
    return parts.join(" || ' |   ' || ");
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

// The post chooses the columns. For the hairdresser `mfsmz` is matched, `mfstc` is the commission
// and the description names the assistant; for any other post it is the other way round, with
// `mfzlmz` and `mfzltc`. Cards are matched by `jkr` whatever the post.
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

SqlResult collect_takings(Transaction& sqlca, const Period& period) {
    const QString columns = "sfrq, je, bz";
    return refill(
        sqlca, "belkor_temp",
        {
            {columns, {"czrq", "je", description({card_number, kind_of_deposit})}, "sfczjl", period.covering("czrq")},
            {columns,
             {"sfrq", "je", description({service, hairdresser, assistant})},
             "sfptsf",
             period.covering("sfrq")},
        });
}

SqlResult collect_work(Transaction& sqlca, const QString& name, const QString& post, const Period& period) {
    // The settlement decides which column takes the commission: `tcje` at month end, `ytcje` at
    // once. The INSERT does not name the other one, which gets its default. Three sources with two
    // settlements make six copies, and a record whose `sfytc` is neither code is in none of them.
    constexpr std::array commission_columns{std::pair{codes::settled_at_month_end, "tcje"},
                                            std::pair{codes::settled_at_once, "ytcje"}};
    std::vector<Copy> copies;
    for (const WorkRecords& records : records_of(post)) {
        for (const auto& [settlement, column] : commission_columns) {
            copies.push_back(
                {QString("sfrq, je, fwxm, bz, ") + column,
                 {records.date, "je", records.service, records.description, records.commission},
                 records.table,
                 period.covering(records.date).add(records.person + " = ? AND sfytc = ?", {name, settlement})});
        }
    }
    return refill(sqlca, "gzyy_temp", copies);
}

}  // namespace perivane::queries
