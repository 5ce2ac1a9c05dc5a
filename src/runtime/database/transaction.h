#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/core/value.h"
#include "runtime/database/sql_result.h"
#include "runtime/database/statement.h"

namespace perivane {

/// The rows of a SELECT, and how it ended. It has no rows when it failed.
struct Selection {
    SqlResult result;
    std::vector<Values> rows;
};

/// The first row of a SELECT. True when there is one; otherwise every column reads as null.
struct SelectedRow {
    SqlResult result;
    Values values;

    explicit operator bool() const { return static_cast<bool>(result); }
    Value operator[](std::size_t column) const { return column < values.size() ? values[column] : Value(); }
};

/// What the file shows of one write of a transaction whose COMMIT could not be confirmed: whether it holds the write as
/// it was made, and whether it holds what was there before. Both, for a write that changed nothing that can be seen.
struct Readback {
    bool as_written = false;
    bool as_before = false;
};

/// The connection to the encrypted database, and its one open transaction.
///
/// Nothing commits by itself: the first write begins a transaction, which lasts until `commit` or `rollback`. A write
/// that fails undoes the whole transaction at once, and every later write and the commit then fail too, so half a
/// save cannot be stored even by a caller that looks at no result. An UPDATE that finds no row has not failed: it ends
/// as `no_row` and leaves the transaction open, for the caller to go on or to roll back. Between transactions no lock
/// is held.
class Transaction {
public:
    Transaction() = default;
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    /// Opens the database in the file `path`. It never creates the file; an empty file is an empty database.
    SqlResult connect(const QString& path, const QString& password);
    /// Rolls back what has not been committed.
    void disconnect();
    const QString& path() const { return path_; }

    Selection select(const QString& sql, const Values& values = {});
    SelectedRow select_row(const QString& sql, const Values& values = {});
    /// For reading row by row.
    Statement prepare(const QString& sql);

    /// Begins the transaction now, with the write lock, so that what is read next stays as read until the commit.
    SqlResult begin() { return begin_if_needed(); }
    /// Runs one writing statement. An UPDATE that finds no row ends as `no_row`, and undoes nothing.
    SqlResult execute(const QString& sql, const Values& values = {});
    /// Runs several statements that take no values, such as a schema.
    SqlResult execute_script(const QString& sql);
    /// The automatic number of the row that was inserted last.
    std::int64_t last_insert_id() const;

    /// Stores everything written since the last commit. When it fails, all of that has been rolled back; when the disk
    /// fails only after the transaction is stored, it succeeds, in doubt if the disk fails once more.
    SqlResult commit();
    void rollback();
    /// Fails the open transaction as a failed write does, for a reason of the caller's, and returns that reason.
    SqlResult abandon(SqlResult failure);

    /// One save: runs `work` and commits, or rolls back when either fails. Tell the operator only afterwards.
    SqlResult atomically(const std::function<SqlResult()>& work);
    /// A save of one statement.
    SqlResult execute_and_commit(const QString& sql, const Values& values = {});

    /// Calls `callback` once, when the open transaction has been committed or rolled back.
    void when_ended(std::function<void(bool committed)> callback);
    /// Adds a way to read back one write of the open transaction. A COMMIT that fails while another program writes in
    /// between is judged by them: when the file holds every write as made and not all as before, it is stored; when it
    /// holds all as before and not all as made, it is not; otherwise, or without any way, it stays unconfirmed.
    void confirm_by(std::function<Readback(Transaction&)> read_back);

private:
    SqlResult run(const QString& sql);
    SqlResult commit_and_confirm();
    /// True or false when the reads back agree on whether the failed COMMIT is stored.
    std::optional<bool> read_back();
    SqlResult begin_if_needed();
    void undo();
    void end(bool committed);

    sqlite3* connection_ = nullptr;
    QString path_;
    bool begun_ = false;
    SqlResult failure_;  // why the open transaction can no longer be committed
    std::vector<std::function<void(bool)>> end_callbacks_;
    std::vector<std::function<Readback(Transaction&)>> read_backs_;
    bool prepared_update_ = false;  // whether the statement prepared last is an UPDATE, as the database read it
};

}  // namespace perivane
