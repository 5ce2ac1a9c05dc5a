/*
 * Runs SQL through SQLCipher's C interface on one connection, which the constructor opens, keys
 * and configures and the destructor closes. `run` and `read` go through `read_rows`, which has
 * `read_cells` copy each row into a `KeptCells` that lives no longer than the call. `rows` steps
 * through its statements itself, since it keeps the cells as texts, row by row.
 */
#include "bare_database.h"

#include <sqlite3.h>

#include <limits>

#include "meters.h"
#include "shop.h"

namespace perivane::bench {
namespace {

/// Those of the program's connection that make work cost more or less: a page cache of about 16 MB, and
/// synchronous = EXTRA with the rollback journal, which syncs the journal, the file and the folder at each commit.
constexpr auto settings =
    "PRAGMA cipher_compatibility = 3;"
    "PRAGMA cipher_page_size = 4096;"
    "PRAGMA cache_size = -16000;"
    "PRAGMA journal_mode = DELETE;"
    "PRAGMA synchronous = EXTRA;";

/// The cells of the rows read.
struct KeptCells {
    std::vector<double> numbers;  // a null as a NaN
    QByteArray texts;
    // The size of `texts` after each text: "ab" and then "cde" give 2 and 5.
    std::vector<qsizetype> text_ends;
};

void read_cells(sqlite3_stmt* row, KeptCells& kept) {
    for (int column = 0, count = sqlite3_column_count(row); column < count; ++column) {
        if (sqlite3_column_type(row, column) == SQLITE_TEXT) {
            // The text is fetched before its length, so that the length is that of the UTF-8 form.
            // The pointer holds only until the next step, hence the copy.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
            kept.texts.append(text, sqlite3_column_bytes(row, column));
            kept.text_ends.push_back(kept.texts.size());
        } else if (sqlite3_column_type(row, column) == SQLITE_NULL) {
            kept.numbers.push_back(std::numeric_limits<double>::quiet_NaN());
        } else {
            kept.numbers.push_back(sqlite3_column_double(row, column));
        }
    }
}

void read_rows(sqlite3* connection, const std::string& sql, KeptCells& kept) {
    sqlite3_stmt* statement = nullptr;
    const bool prepared = sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK;
    while (prepared && sqlite3_step(statement) == SQLITE_ROW) read_cells(statement, kept);
    // Finalizing returns the error of a failed step, which tells a loop that an error ended from
    // one that ran out of rows.
    require(prepared && sqlite3_finalize(statement) == SQLITE_OK, QString::fromStdString("success of " + sql));
}

}  // namespace

BareDatabase::BareDatabase(const QString& path, const QString& password) {
    const QByteArray key = password.toUtf8();
    // The key must come before anything reads the file, and the cipher settings before the first
    // page is decrypted. A wrong password passes sqlite3_key and shows only at a later read.
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new database.
    const bool opened =
        sqlite3_open_v2(path.toUtf8().constData(), &connection_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_key(connection_, key.constData(), static_cast<int>(key.size())) == SQLITE_OK &&
        sqlite3_busy_timeout(connection_, 2000) == SQLITE_OK &&
        sqlite3_exec(connection_, settings, nullptr, nullptr, nullptr) == SQLITE_OK;
    require(opened, "the database open to the bare work");
}

BareDatabase::~BareDatabase() {
    sqlite3_close_v2(connection_);
}

double BareDatabase::run(const std::vector<std::string>& statements) {
    // Declared outside the timed work, so that filling the buffers counts but freeing them at the
    // end does not.
    KeptCells kept;
    const auto run_one = [&](const std::string& sql) { read_rows(connection_, sql, kept); };
    return milliseconds_of([&] { std::ranges::for_each(statements, run_one); });
}

void BareDatabase::read(const QString& statement) {
    KeptCells kept;
    read_rows(connection_, statement.toStdString(), kept);
}

std::vector<QStringList> BareDatabase::rows(const std::vector<std::string>& statements) {
    // The rows of all statements follow one another with no mark between them; a null cell becomes
    // a null QString.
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

}  // namespace perivane::bench
