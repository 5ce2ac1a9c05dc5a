#include "frame/accounts.h"

#include "contracts/codes.h"
#include "runtime/core/password.h"

namespace perivane::frame {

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
    const Value stored = account[0];
    if (stored.is_null() || !password_matches(stored.text(), password)) return std::nullopt;

    // If this fails the operator still gets in, and the next login tries again.
    if (!is_password_hash(stored.text())) static_cast<void>(store_password(sqlca, number, password));
    return Operator{account[2].text(), account[1].text(), account[3].integer() == codes::administrator_level};
}

bool is_current_password(Transaction& sqlca, const QString& number, const QString& password) {
    const SelectedRow account = sqlca.select_row("SELECT pass FROM xt_zymd WHERE zybh = ?", {number});
    return account && password_matches(account[0].text(), password);
}

SqlResult store_password(Transaction& sqlca, const QString& number, const QString& password) {
    return sqlca.execute_and_commit("UPDATE xt_zymd SET pass = ? WHERE zybh = ?", {hash_password(password), number});
}

}  // namespace perivane::frame
