#include "frame/accounts.h"

#include "contracts/codes.h"
#include "runtime/core/password.h"

namespace perivane::frame {
namespace {

/// The hash of a password that nobody knows, made as `hash_password` makes one. A check against it costs what a check
/// against an account's own hash costs.
constexpr auto nobodys_hash =
    "$argon2id$v=19$m=65536,t=2,p=1$xqBLI5qX784vM5zBG+0I7w$7+vFgvhIUowyFWKqCEP28fA2J4kMn5faFuNXo/tyIYA";

/// Whether `typed` is the password of the account that was read, at the cost of one hash check whatever it holds: the
/// time does not tell an unknown number from a wrong password. A missing account or password matches nothing.
bool is_password_of(const SelectedRow& account, const QString& typed) {
    const Value stored = account[0];
    const bool hashed = !stored.is_null() && is_password_hash(stored.text());
    const bool matched = password_matches(hashed ? stored.text() : nobodys_hash, typed);
    if (hashed) return matched;
    return !stored.is_null() && stored.text() == typed;  // a password in the clear, which the login replaces
}

}  // namespace

SqlResult ensure_built_in_account(Transaction& sqlca, const std::optional<QString>& initial_password) {
    const SelectedRow account = sqlca.select_row("SELECT 1 FROM XT_ZYMD WHERE ZYBH = ?", {codes::built_in_account});
    if (account.result.code() != SqlResult::no_row) return account.result;
    // Without the setting the account would stand open to anybody.
    if (!initial_password) return SqlResult::failed("没有设置初始口令");
    return sqlca.execute_and_commit("INSERT INTO XT_ZYMD (ZYBH, ZYXM, PASS) VALUES (?, '系统管理员', ?)",
                                    {codes::built_in_account, hash_password(*initial_password)});
}

std::optional<Operator> log_in(Transaction& sqlca, const QString& number, const QString& password) {
    const SelectedRow account = sqlca.select_row("SELECT pass, zyxm, zybh, czqx FROM xt_zymd WHERE zybh = ?", {number});
    if (!is_password_of(account, password)) return std::nullopt;

    // If this fails the operator still gets in, and the next login tries again.
    if (!is_password_hash(account[0].text())) static_cast<void>(store_password(sqlca, number, password));
    return Operator{account[2].text(), account[1].text(), account[3].integer() == codes::administrator_level};
}

bool is_current_password(Transaction& sqlca, const QString& number, const QString& password) {
    return is_password_of(sqlca.select_row("SELECT pass FROM xt_zymd WHERE zybh = ?", {number}), password);
}

SqlResult store_password(Transaction& sqlca, const QString& number, const QString& password) {
    return sqlca.execute_and_commit("UPDATE xt_zymd SET pass = ? WHERE zybh = ?", {hash_password(password), number});
}

}  // namespace perivane::frame
