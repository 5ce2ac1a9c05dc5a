// The columns of every grid definition against the tables that the schema makes.

#include <QRegularExpression>
#include <map>

#include "harness/shop_test.h"
#include "runtime/core/registry.h"
#include "runtime/data/definition.h"

namespace perivane::test {
namespace {

/// A column as the schema makes it.
struct TableColumn {
    QString type;    ///< as declared: "TEXT", "INTEGER" or "REAL"
    int length = 0;  ///< the most characters that its CHECK lets through; 0 for a column without such a CHECK
};

/// By column name in lower case.
using TableColumns = std::map<QString, TableColumn>;

/// The declared type that holds a value of `type`. Dates are texts.
QString stored_type(const DataType& type) {
    switch (type.kind) {
        case DataType::integer: return "INTEGER";
        case DataType::decimal:
        case DataType::number: return "REAL";
        case DataType::text:
        case DataType::date_time:
        case DataType::date: break;
    }
    return "TEXT";
}

/// A column of a definition that differs from its table's on purpose, and why.
struct Difference {
    const char* definition;
    const char* column;
    const char* reason;
};

constexpr Difference differences_by_design[] = {
    {"dw_xt_zymd", "pass", "the grid takes a password of 10 characters, and the table keeps its hash"},
};

bool differs_by_design(const QString& definition, const QString& column) {
    return std::ranges::any_of(differences_by_design, [&](const Difference& difference) {
        return definition == difference.definition && column == difference.column;
    });
}

/// Tables whose texts have no limits: they hold copies of values that were checked where they were stored.
const QStringList unlimited_tables{"belkor_temp", "gzyy_temp"};

/// A column that is kept wider than what its sheet lets an operator store in it now. Names stored before the limit
/// stay as they are; the sheet refuses a new one that is longer.
struct HeldTo {
    const char* table;
    const char* column;
    int length;
    const char* reason;
};

constexpr HeldTo narrower_than_stored[] = {
    {"dravenngzyy", "rrxm", 10, "a charge keeps a hairdresser's and an assistant's name in 10 characters"},
    {"fwxm", "fwxm", 10, "a VIP charge keeps its service item in 10 characters"},
};

/// The longest text that can be offered from a column of a table that is `length` wide.
int offered_length(const QString& table, const QString& column, int length) {
    for (const HeldTo& held : narrower_than_stored) {
        if (table.compare(held.table, Qt::CaseInsensitive) == 0 &&
            column.compare(held.column, Qt::CaseInsensitive) == 0)
            return std::min(length, held.length);
    }
    return length;
}

/// Null when there is none of that name.
const Column* column_of(const Definition& definition, const QString& name) {
    const int index = definition.column_index(name);
    return index < 0 ? nullptr : &definition.columns[index];
}

class Columns : public ShopTest {
protected:
    /// Every registered definition, by name.
    static std::map<QString, Definition> definitions() {
        std::map<QString, Definition> found;
        for (const QString& name : Registry::instance().names()) {
            if (!name.startsWith("d_") && !name.startsWith("dw_")) continue;
            found.emplace(name, Registry::instance().find<Definition (*)()>(name)());
        }
        return found;
    }

    /// Empty for a name that is no table.
    TableColumns table_columns(const QString& table) {
        TableColumns columns;
        const QStringList made =
            rows("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '" + table + "' COLLATE NOCASE");
        if (made.isEmpty()) return columns;
        for (const QString& row : rows("PRAGMA table_info(" + table + ")")) {
            const QStringList field = row.split('|');  // cid, name, type, notnull, default, pk
            const QString name = field[1].toLower();
            const QRegularExpression limit("CHECK \\(length\\(" + field[1] + "\\) (?:<= |BETWEEN 1 AND )(\\d+)\\)",
                                           QRegularExpression::CaseInsensitiveOption);
            columns[name] = {field[2].toUpper(), limit.match(made[0]).captured(1).toInt()};
        }
        return columns;
    }

    /// The table that a definition writes, or else the first that its SELECT reads from.
    static QString table_of(const Definition& definition) {
        if (!definition.table.isEmpty()) return definition.table;
        static const QRegularExpression from("\\bFROM\\s+(\\w+)", QRegularExpression::CaseInsensitiveOption);
        return from.match(definition.select).captured(1);
    }
};

TEST_F(Columns, EveryDefinitionHoldsWhatItsTableHolds) {
    int compared = 0;
    for (const auto& [name, definition] : definitions()) {
        const TableColumns table = table_columns(table_of(definition));
        for (const Column& column : definition.columns) {
            const auto stored = table.find(column.name.toLower());
            if (stored == table.end() || differs_by_design(name, column.name)) continue;
            SCOPED_TRACE((name + "." + column.name).toStdString());
            ++compared;
            EXPECT_EQ(stored_type(column.type), stored->second.type);
            if (column.type.kind == DataType::text && !unlimited_tables.contains(table_of(definition).toLower())) {
                EXPECT_EQ(column.type.length, stored->second.length);
            }
        }
    }
    EXPECT_GT(compared, 100);
}

TEST_F(Columns, WhatAListOffersFitsTheColumnThatItFills) {
    const std::map<QString, Definition> all = definitions();
    for (const auto& [name, definition] : all) {
        const TableColumns table = table_columns(table_of(definition));
        for (const LayoutObject& object : definition.layout.objects) {
            const Column* filled = column_of(definition, object.name);
            if (!object.edit.is_list() || !filled || filled->type.kind != DataType::text) continue;
            SCOPED_TRACE((name + "." + object.name).toStdString());
            const auto stored = table.find(object.name.toLower());
            const int width =
                stored != table.end() && stored->second.length > 0 ? stored->second.length : filled->type.length;

            for (const CodeEntry& code : object.edit.codes) {
                EXPECT_LE(code.value.size(), width) << code.value.toStdString();
            }
            if (object.edit.kind != EditStyle::drop_down) continue;
            const Definition& list = all.at(object.edit.list.toLower());
            const QString offered =
                object.edit.data_column.isEmpty() ? object.edit.display_column : object.edit.data_column;
            const Column* source = column_of(list, offered);
            ASSERT_NE(source, nullptr) << offered.toStdString();
            EXPECT_LE(offered_length(table_of(list), offered, source->type.length), width)
                << object.edit.list.toStdString() << "." << offered.toStdString();
        }
    }
}

}  // namespace
}  // namespace perivane::test
