#pragma once

#include <QStringList>
#include <string>
#include <vector>

struct sqlite3;

// The floors' database: SQLCipher's C interface alone, on a connection of the benchmark's own.
namespace perivane::bench {

/// The shop's database, opened as any program that knows the password would open it, with the key and the page format,
/// and as the program opens it in what makes work cost more or less: the size of its page cache, the rollback journal,
/// and syncing the folder at each commit. SQLite's defaults for all else.
class BareDatabase {
public:
    BareDatabase(const QString& path, const QString& password);
    ~BareDatabase();
    BareDatabase(const BareDatabase&) = delete;
    BareDatabase& operator=(const BareDatabase&) = delete;

    /// Runs the statements and reads every cell that they give into memory, as a plain program that keeps the rows
    /// would: numbers as doubles, texts one after the other in one block. Returns the milliseconds that this took; what
    /// was read is let go after that.
    double run(const std::vector<std::string>& statements);
    double run(const QString& statement) { return run(std::vector{statement.toStdString()}); }
    /// Like `run`, for a floor that times more than the statements.
    void read(const QString& statement);
    /// Runs the statements and returns the texts of all cells that they give.
    std::vector<QStringList> rows(const std::vector<std::string>& statements);

private:
    sqlite3* connection_ = nullptr;
};

}  // namespace perivane::bench
