#include "bare_database.h"

#include <sqlite3.h>

#include <QScopeGuard>

#include "meters.h"
#include "shop.h"

namespace perivane::bench {
namespace {

sqlite3* program_connection = nullptr;

int remember_connection(sqlite3* opened, char** /*error*/, const sqlite3_api_routines* /*api*/) {
    program_connection = opened;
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

}  // namespace

BareDatabase::BareDatabase(const QString& path, const QString& password) {
    const auto keep_the_program_s = qScopeGuard([program = program_connection] { program_connection = program; });
    const QByteArray key = password.toUtf8();
    const bool opened =
        sqlite3_open_v2(path.toUtf8().constData(), &connection_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_key(connection_, key.constData(), static_cast<int>(key.size())) == SQLITE_OK &&
        sqlite3_busy_timeout(connection_, 2000) == SQLITE_OK &&
        sqlite3_exec(connection_, "PRAGMA cipher_compatibility = 3; PRAGMA cipher_page_size = 4096;", nullptr, nullptr,
                     nullptr) == SQLITE_OK;
    require(opened, "the database open to the bare work");
}

BareDatabase::~BareDatabase() {
    sqlite3_close_v2(connection_);
}

double BareDatabase::run(const std::vector<std::string>& statements) {
    const auto run_one = [this](const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        const bool prepared = sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK;
        while (prepared && sqlite3_step(statement) == SQLITE_ROW) read_cells(statement);
        require(prepared && sqlite3_finalize(statement) == SQLITE_OK, QString::fromStdString("success of " + sql));
    };
    return milliseconds_of([&] { std::ranges::for_each(statements, run_one); });
}

std::vector<QStringList> BareDatabase::rows(const std::vector<std::string>& statements) {
    std::vector<QStringList> rows;
    for (const std::string& sql : statements) {
        sqlite3_stmt* statement = nullptr;
        const bool prepared = sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK;
        while (prepared && sqlite3_step(statement) == SQLITE_ROW) {
            QStringList& row = rows.emplace_back();
            for (int column = 0, count = sqlite3_column_count(statement); column < count; ++column)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        }
        require(prepared && sqlite3_finalize(statement) == SQLITE_OK, QString::fromStdString("success of " + sql));
    }
    return rows;
}

void watch_connections() {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(remember_connection));
}

std::vector<std::string> statements_of(const std::function<void()>& work) {
    std::vector<std::string> statements;
    sqlite3_trace_v2(program_connection, SQLITE_TRACE_STMT, record_statement, &statements);
    const auto stop_recording = qScopeGuard([] { sqlite3_trace_v2(program_connection, 0, nullptr, nullptr); });
    work();
    require(!statements.empty(), "a statement");
    return statements;
}

}  // namespace perivane::bench
