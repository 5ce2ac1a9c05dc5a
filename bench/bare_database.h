#pragma once

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

// The floors' database: SQLCipher's C interface alone, on a connection of the benchmark's own.
namespace perivane::bench {

/// The shop's database, opened as any program that knows the password would open it: with the key and the page
/// format, and SQLite's defaults for all else (its page cache, its syncing).
class BareDatabase {
public:
    BareDatabase(const QString& path, const QString& password);
    ~BareDatabase();
    BareDatabase(const BareDatabase&) = delete;
    BareDatabase& operator=(const BareDatabase&) = delete;

    /// Runs the statements and reads every cell that they give. Returns the milliseconds that this took.
    double run(const std::vector<std::string>& statements);
    double run(const QString& statement) { return run(std::vector{statement.toStdString()}); }
    /// Runs the statements and returns the texts of all cells that they give.
    std::vector<QStringList> rows(const std::vector<std::string>& statements);

private:
    sqlite3* connection_ = nullptr;
};

/// Before the program's first connection is made. `statements_of` then records on the connection opened last.
void watch_connections();

/// Does `work` and returns the statements that the program ran meanwhile, with their values written in.
std::vector<std::string> statements_of(const std::function<void()>& work);

}  // namespace perivane::bench
