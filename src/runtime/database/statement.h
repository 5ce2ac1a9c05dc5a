#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>

#include "runtime/core/value.h"
#include "runtime/database/sql_result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace perivane {

/// One prepared statement, made by `Transaction::prepare`. Parameters and columns count from 0.
/// After its first failure it does nothing more, and `result` says why.
class Statement {
public:
    Statement(sqlite3* connection, const QString& sql);

    const SqlResult& result() const { return result_; }
    /// Whether it gives rows and changes nothing.
    bool is_query() const;

    int parameter_count() const;
    /// "p_kh" for ":p_kh"; empty for "?".
    QString parameter_name(int parameter) const;
    void bind(int parameter, const Value& value);
    /// Binds in order. Values beyond the statement's parameters are ignored.
    void bind_all(const Values& values);

    /// Runs to the next row. False at the end and on failure; the statement can then be bound and run again.
    bool next();

    int column_count() const;
    Value value(int column) const;
    Values values() const;

    // For reading many rows without making a `Value` of each cell.
    bool is_null(int column) const;
    std::int64_t integer(int column) const;
    double number(int column) const;
    /// Valid until the next row.
    std::string_view utf8(int column) const;

private:
    /// Frees the prepared statement.
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3* connection_;
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
    SqlResult result_;
};

/// The connection's last error, in words that the operator can act on, followed by the database's own.
SqlResult last_error(sqlite3* connection);

}  // namespace perivane
