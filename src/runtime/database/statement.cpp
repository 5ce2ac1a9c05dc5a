/*
 * Compiles one SQL statement, binds values to it, steps through its rows and reads their cells,
 * turning SQLite's errors into sentences for the operator. `result_` steers the flow: once it
 * holds a failure, `bind` and `next` return at once, so a caller may bind and loop unchecked and
 * look at `result` afterwards. The cell readers apply only while `next` has just returned true.
 * `last_error` reads state kept by the connection, so it has to run before another call there
 * replaces it.
 */
#include "runtime/database/statement.h"

#include <sqlite3.h>

#include <algorithm>

#include "runtime/database/sql_text.h"

namespace perivane {
namespace {

const char* plain_reason(int code) {
    switch (code) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "数据库正被其他程序使用，请稍后再试";
        case SQLITE_FULL: return "磁盘已满";
        case SQLITE_IOERR: return "读写磁盘出错，请检查磁盘是否已满";
        case SQLITE_READONLY:
        case SQLITE_PERM: return "没有写入数据库文件的权限";
        case SQLITE_CANTOPEN: return "无法打开数据库文件，请检查文件的权限";
        case SQLITE_CORRUPT: return "数据库文件已损坏，请用备份恢复";
        case SQLITE_NOTADB: return "数据库口令不对，或者文件已损坏、不是本系统的数据库";
        case SQLITE_CONSTRAINT: return "数据不符合要求";
        default: return "数据库操作失败";
    }
}

/// Why the database refused a value, in the operator's words. The schema names its checks in Chinese; the engine's own
/// words for the other kinds of constraint are English, so they give way to a sentence of the program's.
QString refusal(sqlite3* connection) {
    // A message ending in a Chinese constraint name shows that name. One ending in plain ASCII,
    // such as `orders`, counts as unnamed and gets the general phrase.
    const QString message = QString::fromUtf8(sqlite3_errmsg(connection));
    switch (sqlite3_extended_errcode(connection)) {
        case SQLITE_CONSTRAINT_CHECK: {
            // "CHECK constraint failed: " and the constraint's name, or for a check without one its table's
            const QString name = message.mid(message.indexOf(": ") + 2);
            const bool named = std::ranges::any_of(name, [](QChar character) { return character.unicode() > 0x7f; });
            return named ? name : "超出允许的范围";
        }
        case SQLITE_CONSTRAINT_NOTNULL: return "必须填写的项目是空的";
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_UNIQUE: return "与已有的记录重复";
        case SQLITE_CONSTRAINT_FOREIGNKEY: return "与其他记录不一致";
        case SQLITE_CONSTRAINT_TRIGGER: return message;  // the words of the trigger that refused it
        // Empty means no detail, and `last_error` then shows the plain reason alone.
        default: return {};
    }
}

}  // namespace

SqlResult last_error(sqlite3* connection) {
    // A statement prepared without a connection ends here too, as the constructor passes its null
    // on.
    if (!connection) return SqlResult::failed("尚未连接到数据库");
    const int code = sqlite3_errcode(connection);
    // The engine's own words are English: they go to the log, for whoever looks into the failure.
    qWarning("database: %s", sqlite3_errmsg(connection));
    const QString detail = code == SQLITE_CONSTRAINT ? refusal(connection) : QString();
    // Passing both texts to one `arg` call fills them in together, so a "%1" inside a trigger's
    // message stays as it is. A duplicate key reads 数据不符合要求（与已有的记录重复）.
    return SqlResult::failed(detail.isEmpty() ? plain_reason(code)
                                              : QString("%1（%2）").arg(plain_reason(code), detail));
}

// `Transaction::disconnect` closes with `sqlite3_close_v2`, which keeps the connection allocated
// until its last statement is finalized here.
void Statement::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Statement::Statement(sqlite3* connection, const QString& sql) : connection_(connection) {
    // `rest` will point into this buffer, so it has to live until the check for trailing text.
    const QByteArray text = with_date_conversions(sql).toUtf8();
    sqlite3_stmt* prepared = nullptr;
    const char* rest = nullptr;
    if (!connection || sqlite3_prepare_v2(connection, text.constData(), -1, &prepared, &rest) != SQLITE_OK) {
        result_ = last_error(connection);
        return;
    }
    statement_.reset(prepared);
    // Blank or comment-only SQL compiles without error to a null statement. After "SELECT 1;
    // SELECT 2" the rest is " SELECT 2", which is refused; trailing blanks pass.
    if (!prepared || !QByteArrayView(rest, text.cend()).trimmed().isEmpty()) {
        result_ = SqlResult::failed("必须是一条 SQL 语句");
    }
}

// Both tests are needed: INSERT with RETURNING has columns but writes, and BEGIN counts as
// read-only but has no columns. A null statement has 0 columns, so it is no query.
bool Statement::is_query() const {
    return column_count() > 0 && sqlite3_stmt_readonly(statement_.get()) != 0;
}

int Statement::parameter_count() const {
    return sqlite3_bind_parameter_count(statement_.get());
}

// SQLite numbers parameters from 1, hence the + 1. `mid(1)` drops the prefix character.
QString Statement::parameter_name(int parameter) const {
    return QString(sqlite3_bind_parameter_name(statement_.get(), parameter + 1)).mid(1);
}

void Statement::bind(int parameter, const Value& value) {
    if (!result_) return;
    sqlite3_stmt* statement = statement_.get();
    const Value::Content& content = value.content();
    int code = SQLITE_OK;
    if (value.is_null()) {
        code = sqlite3_bind_null(statement, parameter + 1);
    } else if (std::holds_alternative<std::int64_t>(content)) {
        // Null has to be tested first, and decimals travel as doubles, so SQLite receives them as
        // REAL. Any remaining kind is bound as text, copied because `text` dies with its block.
        code = sqlite3_bind_int64(statement, parameter + 1, value.integer());
    } else if (std::holds_alternative<Decimal>(content) || std::holds_alternative<double>(content)) {
        code = sqlite3_bind_double(statement, parameter + 1, value.number());
    } else {
        const QByteArray text = value.text().toUtf8();
        code = sqlite3_bind_text(statement, parameter + 1, text.constData(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT);
    }
    if (code != SQLITE_OK) result_ = last_error(connection_);
}

// Parameters beyond the values stay null on a first run and keep their former values on a later
// one, as a reset does not clear bindings.
void Statement::bind_all(const Values& values) {
    const int count = std::min(parameter_count(), static_cast<int>(values.size()));
    for (int i = 0; i < count; ++i) bind(i, values[i]);
}

bool Statement::next() {
    if (!result_) return false;
    const int code = sqlite3_step(statement_.get());
    if (code == SQLITE_ROW) return true;
    // The error is taken before the reset, which may set the connection's error code itself. The
    // reset also ends the read and lets `bind` work again; SQLite refuses to bind while a run is
    // under way.
    if (code != SQLITE_DONE) result_ = last_error(connection_);
    sqlite3_reset(statement_.get());
    return false;
}

int Statement::column_count() const {
    return sqlite3_column_count(statement_.get());
}

// The type is asked before the cell is read, because SQLite leaves it undefined after a
// conversion. Blobs fall to the default and are read as UTF-8 text.
Value Statement::value(int column) const {
    switch (sqlite3_column_type(statement_.get(), column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return integer(column);
        case SQLITE_FLOAT: return number(column);
        default: return QString::fromUtf8(utf8(column));
    }
}

Values Statement::values() const {
    Values row;
    for (int column = 0; column < column_count(); ++column) row.push_back(value(column));
    return row;
}

// Ask this before reading the cell: a null reads as 0 through `integer` and `number`, and as an
// empty view through `utf8`.
bool Statement::is_null(int column) const {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double Statement::number(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

// As in `text_of`, the text comes before its byte count. The `next` that returns false resets the
// statement and so ends the view as well.
std::string_view Statement::utf8(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

}  // namespace perivane
