#include "runtime/database/transaction.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <limits>

#include "runtime/core/disk.h"
#include "runtime/database/sql_functions.h"

namespace perivane {
namespace {

constexpr int lock_patience_ms = 2000;

/// The reason of a failed COMMIT after which the file could not be read, so that it tells nothing of the transaction.
constexpr auto unread_commit = "不能确认本次操作是否已经存储，请先查看记录再重做。";
/// What a cashier is told of a failed COMMIT after which another program has written to the file, when reading back
/// what was written does not tell whether the transaction is stored either.
constexpr auto unconfirmed_commit =
    "不能确认本次操作是否已经存储，请先查看记录再重做。\r\n存储时磁盘报告了错误，同时另有程序写入了数据库；请尽快检查磁"
    "盘。";
/// What a cashier is told in place of a success after which the disk reported an error.
constexpr auto doubtful_commit =
    "本次操作已经存储，请不要重做。\r\n但是磁盘随后报告了错误，断电后存储的内容可能丢失，请尽快检查磁盘，并在下次启动后"
    "核对记录。";

// The rollback journal stays: owners back up by copying the one file, and a write-ahead log would leave their latest
// commits out of the copy. EXTRA also syncs the folder, without which a power cut can undo a commit.
constexpr auto connection_settings =
    "PRAGMA cipher_compatibility = 3;"
    "PRAGMA cipher_page_size = 4096;"
    // Room for the pages that the desk and a month's queries use again. A list of all time reads far more than any
    // cache holds, and whatever it holds stays in the program after the list has closed.
    "PRAGMA cache_size = -16000;"
    "PRAGMA synchronous = EXTRA;"
    "PRAGMA temp_store = MEMORY;"
    "PRAGMA secure_delete = OFF;"           // freed pages stay encrypted; wiping them makes emptying a large table slow
    "SELECT count(*) FROM sqlite_master;";  // the first read is what proves the password

/// Notes whether the statement that is being prepared is an UPDATE: the database tells each table that it updates, and
/// no trigger names that of the statement itself. It refuses nothing.
int note_update(void* prepared_update, int action, const char* /*table*/, const char* /*column*/,
                const char* /*database*/, const char* trigger) {
    if (action == SQLITE_UPDATE && !trigger) *static_cast<bool*>(prepared_update) = true;
    return SQLITE_OK;
}

}  // namespace

Transaction::~Transaction() {
    disconnect();
}

SqlResult Transaction::connect(const QString& path, const QString& password) {
    disconnect();
    path_ = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo(path_).isFile()) return SqlResult::failed("找不到数据库文件 " + QDir::toNativeSeparators(path_));
    if (password.isEmpty()) return SqlResult::failed("没有设置数据库口令");

    const QByteArray key = password.toUtf8();
    const bool opened = sqlite3_open_v2(path_.toUtf8().constData(), &connection_,
                                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
                        sqlite3_key(connection_, key.constData(), static_cast<int>(key.size())) == SQLITE_OK &&
                        sqlite3_busy_timeout(connection_, lock_patience_ms) == SQLITE_OK &&
                        sqlite3_set_authorizer(connection_, note_update, &prepared_update_) == SQLITE_OK &&
                        add_sql_functions(connection_);
    SqlResult result = opened ? run(connection_settings) : last_error(connection_);
    if (!result) disconnect();
    return result;
}

void Transaction::disconnect() {
    rollback();
    sqlite3_close_v2(std::exchange(connection_, nullptr));
}

Statement Transaction::prepare(const QString& sql) {
    return {connection_, sql};
}

Selection Transaction::select(const QString& sql, const Values& values) {
    Statement statement = prepare(sql);
    statement.bind_all(values);
    std::vector<Values> rows;
    while (statement.next()) rows.push_back(statement.values());
    if (!statement.result()) rows.clear();
    return {statement.result(), std::move(rows)};
}

SelectedRow Transaction::select_row(const QString& sql, const Values& values) {
    Statement statement = prepare(sql);
    statement.bind_all(values);
    if (statement.next()) return {{}, statement.values()};
    return {statement.result() ? SqlResult::found_no_row() : statement.result(), {}};
}

SqlResult Transaction::execute(const QString& sql, const Values& values) {
    if (auto begun = begin_if_needed(); !begun) return begun;

    prepared_update_ = false;
    Statement statement = prepare(sql);
    const bool is_update = prepared_update_;
    statement.bind_all(values);
    while (statement.next()) {
    }
    if (!statement.result()) return abandon(statement.result());

    return is_update && sqlite3_changes(connection_) == 0 ? SqlResult::found_no_row() : SqlResult();
}

SqlResult Transaction::execute_script(const QString& sql) {
    if (auto begun = begin_if_needed(); !begun) return begun;
    const SqlResult result = run(sql);
    return result ? result : abandon(result);
}

std::int64_t Transaction::last_insert_id() const {
    return sqlite3_last_insert_rowid(connection_);
}

SqlResult Transaction::commit() {
    SqlResult result = failure_;
    if (result && begun_) result = commit_and_confirm();
    if (!result) undo();
    end(static_cast<bool>(result));
    return result;
}

void Transaction::rollback() {
    undo();
    end(false);
}

SqlResult Transaction::atomically(const std::function<SqlResult()>& work) {
    const auto undo_what_is_left = qScopeGuard([this] { rollback(); });
    const SqlResult result = work();
    return result ? commit() : result;
}

SqlResult Transaction::execute_and_commit(const QString& sql, const Values& values) {
    return atomically([&] { return execute(sql, values); });
}

void Transaction::when_ended(std::function<void(bool)> callback) {
    end_callbacks_.push_back(std::move(callback));
}

void Transaction::confirm_by(std::function<Readback(Transaction&)> read_back) {
    read_backs_.push_back(std::move(read_back));
}

// A failed COMMIT does not say whether the transaction is stored. Deleting the rollback journal is the moment it is,
// and the folder is synced after that; a disk that fails that sync turns a stored transaction into an error. So every
// transaction writes a token of its own into the file's header, on the first page, which each commit writes anyway,
// and after a failed COMMIT the token that the file holds tells whether the transaction is in it: the former one that
// it is not, ours that it is. Any other was written by another program in between, and then the writes are read back.
SqlResult Transaction::commit_and_confirm() {
    const std::int64_t held = select_row("PRAGMA user_version")[0].integer();
    std::int64_t token = held;
    while (token == held) token = QRandomGenerator::global()->bounded(1, std::numeric_limits<std::int32_t>::max());
    if (SqlResult marked = run(QString("PRAGMA user_version = %1").arg(token)); !marked) return marked;

    const SqlResult committed = run("COMMIT");
    // A transaction that is still open after a failed COMMIT is undone by the caller, and nothing is stored.
    if (committed || sqlite3_get_autocommit(connection_) == 0) return committed;

    const SelectedRow stored = select_row("PRAGMA user_version");
    if (stored && stored[0].integer() == held) return committed;
    if (!stored || stored[0].integer() != token) {
        qWarning("the failed COMMIT is read back: %s", qPrintable(committed.error()));
        const std::optional<bool> read = read_back();
        if (read == false) return committed;
        // A file that cannot be read is most likely a disk still full, with the transaction's journal in place.
        if (!read && !stored) return SqlResult::failed(unread_commit + ("\r\n" + committed.error()));
        if (!read) return SqlResult::unconfirmed(unconfirmed_commit);
    }

    // Stored, but the deletion of the journal may not last. Once more the sync that should make it last.
    qWarning("the transaction is stored, but the disk reported an error after it: %s", qPrintable(committed.error()));
    if (sync_folder(QFileInfo(path_).absolutePath())) return {};
    return SqlResult::stored_in_doubt(doubtful_commit);
}

std::optional<bool> Transaction::read_back() {
    bool as_written = !read_backs_.empty();
    bool as_before = as_written;
    for (const auto& read : std::exchange(read_backs_, {})) {
        const Readback found = read(*this);
        as_written = as_written && found.as_written;
        as_before = as_before && found.as_before;
    }
    if (as_written == as_before) return std::nullopt;
    return as_written;
}

SqlResult Transaction::run(const QString& sql) {
    const bool ran =
        connection_ && sqlite3_exec(connection_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    return ran ? SqlResult() : last_error(connection_);
}

SqlResult Transaction::begin_if_needed() {
    if (!failure_) return failure_;
    if (begun_) {
        // After some errors, even in a read, the database rolls back by itself; a write would then commit alone.
        return sqlite3_get_autocommit(connection_) != 0 ? abandon(SqlResult::failed("数据库已撤销本次操作"))
                                                        : SqlResult();
    }
    const SqlResult result = run("BEGIN IMMEDIATE");
    begun_ = static_cast<bool>(result);
    return result ? result : abandon(result);
}

SqlResult Transaction::abandon(SqlResult failure) {
    failure_ = std::move(failure);
    undo();
    return failure_;
}

void Transaction::undo() {
    if (connection_ && sqlite3_get_autocommit(connection_) == 0) static_cast<void>(run("ROLLBACK"));
}

void Transaction::end(bool committed) {
    begun_ = false;
    failure_ = {};
    read_backs_.clear();
    for (const auto& callback : std::exchange(end_callbacks_, {})) callback(committed);
}

}  // namespace perivane
