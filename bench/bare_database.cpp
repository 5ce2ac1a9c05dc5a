#include "bare_database.h"

#include <sqlite3.h>

#include <QScopeGuard>

#include "meters.h"

namespace perivane::bench {
namespace {

sqlite3* connection = nullptr;

int remember_connection(sqlite3* opened, char** /*error*/, const sqlite3_api_routines* /*api*/) {
    connection = opened;
    return SQLITE_OK;
}

int record_statement(unsigned /*event*/, void* statements, void* statement, void* text) {
    const bool is_trigger = std::string_view(static_cast<const char*>(text)).starts_with("--");
    if (is_trigger) return 0;
    char* with_values = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    static_cast<std::vector<std::string>*>(statements)->emplace_back(with_values);
    sqlite3_free(with_values);
    return 0;
}

void read_cells(sqlite3_stmt* row) {
    for (int column = 0, count = sqlite3_column_count(row); column < count; ++column) {
        if (sqlite3_column_type(row, column) == SQLITE_TEXT) {
            sqlite3_column_text(row, column);
        } else {
            sqlite3_column_double(row, column);
        }
    }
}

void run(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    const bool prepared = sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK;
    while (prepared && sqlite3_step(statement) == SQLITE_ROW) read_cells(statement);
    require(prepared && sqlite3_finalize(statement) == SQLITE_OK, QString::fromStdString("success of " + sql));
}

}  // namespace

void watch_connections() {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(remember_connection));
}

double run_bare(const std::vector<std::string>& statements) {
    return milliseconds_of([&] { std::ranges::for_each(statements, run); });
}

Sample time_against_its_statements(const std::function<void()>& work) {
    std::vector<std::string> statements;
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, record_statement, &statements);
    const double time = [&] {
        const auto stop_recording = qScopeGuard([] { sqlite3_trace_v2(connection, 0, nullptr, nullptr); });
        return milliseconds_of(work);
    }();
    require(!statements.empty(), "a statement");
    return {time, run_bare(statements)};
}

}  // namespace perivane::bench
