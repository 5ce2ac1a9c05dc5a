/*
 * Backs the date, choice and money functions that SQL statements call. A callback reads its
 * arguments through `text_of`, `moment_of` or SQLite's own readers and hands one result back
 * through the context; returning without a result yields null. The table at the end ties callbacks
 * to SQL names and argument counts. SQLite enforces those counts, which is why the callbacks index
 * `arguments` unchecked.
 */
#include "runtime/database/sql_functions.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

#include "runtime/core/clock.h"
#include "runtime/core/decimal.h"

namespace perivane {
namespace {

// The text is fetched before its length, because fetching may convert the value to UTF-8 and
// change the byte count. SQLite owns the bytes, so the view must not outlive the callback. A null
// gives an empty view, so a null unit ends in `refuse_unit`.
std::string_view text_of(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {text, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

std::optional<DateTime> moment_of(sqlite3_value* value) {
    if (sqlite3_value_type(value) == SQLITE_NULL) return std::nullopt;
    return DateTime::from_stored(text_of(value));
}

// A function that sets no result gives null.
void give(sqlite3_context* context, std::optional<DateTime> moment) {
    // SQLITE_TRANSIENT makes SQLite copy the text, since the temporary byte array dies with this
    // line.
    if (moment) sqlite3_result_text(context, moment->to_string().toUtf8().constData(), -1, SQLITE_TRANSIENT);
}

void refuse_unit(sqlite3_context* context) {
    sqlite3_result_error(context, "unknown date unit", -1);
}

void sql_cdate(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
    give(context, moment_of(arguments[0]));
}

void sql_now(sqlite3_context* context, int /*count*/, sqlite3_value** /*arguments*/) {
    give(context, now());
}

void sql_dateadd(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
    const auto moment = moment_of(arguments[2]);
    // Nulls are settled before the unit is looked at, so a null moment with an unknown unit gives
    // null, not an error.
    if (!moment || sqlite3_value_type(arguments[1]) == SQLITE_NULL) return;

    // Without the clamp the cast to int would wrap: 4294967297 would become 1. Even in days the
    // bound spans over 27,000 years, so a clamped count leaves the years 1 to 9999 and gives null.
    constexpr sqlite3_int64 beyond_any_date = 10'000'000;
    const auto steps =
        static_cast<int>(std::clamp(sqlite3_value_int64(arguments[1]), -beyond_any_date, beyond_any_date));
    const std::string_view unit = text_of(arguments[0]);
    if (unit != "yyyy" && unit != "m" && unit != "d") return refuse_unit(context);

    const QDate from = moment->date();
    // 31 January 2023 plus one month is 28 February 2023.
    const QDate to = unit == "yyyy" ? from.addYears(steps) : unit == "m" ? from.addMonths(steps) : from.addDays(steps);
    if (to.year() >= 1 && to.year() <= 9999) give(context, DateTime(to, moment->time()));
}

void sql_datediff(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
    const auto from_moment = moment_of(arguments[1]);
    const auto to_moment = moment_of(arguments[2]);
    if (!from_moment || !to_moment) return;

    const QDate from = from_moment->date();
    const QDate to = to_moment->date();
    // Boundaries are counted, not elapsed time: 2023-12-31 to 2024-01-01 gives 1 year, 1 * 12 + 1
    // - 12 = 1 month and 1 day. The result is negative when `to` is earlier.
    const int years = to.year() - from.year();
    const std::string_view unit = text_of(arguments[0]);
    if (unit == "yyyy") return sqlite3_result_int(context, years);
    if (unit == "m") return sqlite3_result_int(context, years * 12 + to.month() - from.month());
    if (unit == "d") return sqlite3_result_int64(context, from.daysTo(to));
    refuse_unit(context);
}

// A null test reads as 0 and picks the third argument. SQLite has evaluated both branches before
// this runs.
void sql_iif(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
    sqlite3_result_value(context, arguments[sqlite3_value_double(arguments[0]) != 0 ? 1 : 2]);
}

// SQLite zeroes the context on a group's first row and returns the same memory for later ones.
// Adding integers avoids binary drift: 0.1 and 0.2 add as 10 and 20.
void add_to_money_sum(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
    auto* hundredths = static_cast<std::int64_t*>(sqlite3_aggregate_context(context, sizeof(std::int64_t)));
    if (!hundredths) return sqlite3_result_error_nomem(context);
    *hundredths += Decimal::from_double(sqlite3_value_double(arguments[0])).hundredths();
}

void finish_money_sum(sqlite3_context* context) {
    // Size 0 allocates nothing, so the pointer is null when no row was stepped.
    const auto* hundredths = static_cast<std::int64_t*>(sqlite3_aggregate_context(context, 0));
    sqlite3_result_double(context, Decimal::from_hundredths(hundredths ? *hundredths : 0).to_double());
}

/// A function that each connection adds to SQL: `call` for one row, or `step` and `finish` for a sum of many.
struct SqlFunction {
    const char* name;
    int arguments;
    int flags;  // a deterministic function of constants is worked out once, so an index can serve the comparison
    // SQLite accepts either `call` alone, or `step` and `finish` with `call` null.
    void (*call)(sqlite3_context*, int, sqlite3_value**);
    void (*step)(sqlite3_context*, int, sqlite3_value**) = nullptr;
    void (*finish)(sqlite3_context*) = nullptr;
};

constexpr std::array functions{
    SqlFunction{"cdate", 1, SQLITE_DETERMINISTIC, sql_cdate},
    SqlFunction{"now", 0, 0, sql_now},
    SqlFunction{"dateadd", 3, SQLITE_DETERMINISTIC, sql_dateadd},
    SqlFunction{"datediff", 3, SQLITE_DETERMINISTIC, sql_datediff},
    SqlFunction{"iif", 3, SQLITE_DETERMINISTIC, sql_iif},
    SqlFunction{"money_sum", 1, SQLITE_DETERMINISTIC, nullptr, add_to_money_sum, finish_money_sum},
};

}  // namespace

// Stops at the first function that SQLite refuses; `Transaction::connect` then closes the
// connection.
bool add_sql_functions(sqlite3* connection) {
    return std::ranges::all_of(functions, [&](const SqlFunction& function) {
        return sqlite3_create_function(connection, function.name, function.arguments, SQLITE_UTF8 | function.flags,
                                       nullptr, function.call, function.step, function.finish) == SQLITE_OK;
    });
}

}  // namespace perivane
