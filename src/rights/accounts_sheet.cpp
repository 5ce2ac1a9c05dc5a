#include "rights/accounts_sheet.h"

#include <array>

#include "contracts/functions.h"
#include "contracts/globals.h"
#include "contracts/toolbar_codes.h"
#include "contracts/user_events.h"
#include "rights/steps.h"
#include "runtime/core/password.h"
#include "runtime/windows/message_box.h"
#include "sheets/saving.h"

namespace perivane::rights {
namespace {

/// The level that deleting counts as a system manager's, of which one account has to stay. The grid offers only the
/// owner's and the shop manager's levels, but a database may hold this one.
constexpr int system_manager_level = 3;

/// The tables whose rows grant an account number its menu items.
constexpr std::array rights_tables{"user_menu", "menu_user"};

/// An account number that a save gives to an account: `before` is null for a new account.
struct NumberChange {
    Value before;
    Value after;
};

/// Rights belong to an account, not to its number. Once the grid has been written, the rights of a changed number
/// move to the new one, and those of a number that no account has any more go, so that whoever gets the number
/// later starts without them. The moves go by way of a mark that no typed number starts with, so that one account
/// can take the number that another has just given up.
SqlResult move_rights(Transaction& sqlca, const std::vector<NumberChange>& changes) {
    /// A statement on one of the rights tables, whose name takes the place of "%1".
    struct Statement {
        const char* sql;
        Values values;
    };
    for (const char* table : rights_tables) {
        std::vector<Statement> statements;
        for (const auto& [before, after] : changes) {
            if (!before.is_null()) {
                statements.push_back({"UPDATE %1 SET userid = char(1) || ? WHERE userid = ?", {after, before}});
            }
        }
        for (const NumberChange& change : changes) {
            statements.push_back({"DELETE FROM %1 WHERE userid = ?", {change.after}});
        }
        statements.push_back(
            {"DELETE FROM %1 WHERE substr(userid, 1, 1) <> char(1) AND userid NOT IN (SELECT zybh FROM XT_ZYMD)", {}});
        statements.push_back({"UPDATE %1 SET userid = substr(userid, 2) WHERE substr(userid, 1, 1) = char(1)", {}});

        for (const auto& [sql, values] : statements) {
            const SqlResult result = sqlca.execute(QString(sql).arg(table), values);
            if (!result && result.code() != SqlResult::no_row) return result;
        }
    }
    return {};
}

/// The grid holds a password as it was typed, and only its hash may reach the database. A hash stays as it is, so a
/// second try after a failed save stores the typed password once more and not a hash of its hash.
void hash_typed_passwords(Grid& accounts) {
    for (int row = 1; row <= accounts.row_count(); ++row) {
        const Value typed = accounts.item(row, "pass");
        if (typed.is_null() || typed == accounts.original_item(row, "pass") || is_password_hash(typed.text())) continue;
        accounts.set_item(row, "pass", hash_password(typed.text()));
    }
}

ItemVerdict check_account_number(int /*row*/, const QString& column, const QString& data) {
    if (column != "zybh" || !data.startsWith(' ')) return ItemVerdict::accept;
    message_box("提示信", "人员编号不得以空格开头！");
    return ItemVerdict::refuse;
}

}  // namespace

w_xt_czrygl::w_xt_czrygl()
    : DataSheet({.title = "账户管理", .bounds = {0, 0, 2857, 1920}, .centred = true},
                toolbar::codes({toolbar::add, toolbar::erase, toolbar::save, toolbar::abandon, toolbar::modify})) {
    dw_1.on(events::user_tianjia, [this] { add_account(); });
    dw_1.on(events::user_shanchu, [this] { delete_account(); });
    dw_1.on(events::user_cunchu, [this] { save_accounts(); });
    dw_1.on(events::user_fangqi, [this] { dw_1.retrieve(); });
    dw_1.on(events::user_qian, [] { message_box("提示", "没有上一步工作"); });
    dw_1.on(events::user_hou, [this] { take_step(*this, "m_quolvet", "下一步工作是<权限管理>"); });

    dw_1.on_enter = [this] { dw_1.move_on(); };
    dw_1.on_retrieveend = [this](int /*rowcount*/) { lock_grid(); };
    dw_1.on_itemchanged = check_account_number;
    dw_1.on_itemerror = [](auto&&... /*cell*/) { return ErrorBox::suppress; };
    dw_1.on_dberror = [](const SqlResult& /*failure*/) { return ErrorBox::suppress; };
    // The level's cell is too narrow to be seen. Stray typing there would hold the cursor for no visible reason.
    dw_1.on_editchanged = [this](int /*row*/, const QString& column, const QString& /*data*/) {
        if (column == "czqx") dw_1.undo_typing();
    };
}

void w_xt_czrygl::start() {
    f_center(*this);
    dw_1.retrieve();
    dw_1.show_row_focus_indicator();
}

void w_xt_czrygl::on_activate() {
    DataSheet::on_activate();
    unlock_grid();
}

/// A refused value counts as a change: the grid gives no reason for it, so it must not hold the sheet open unasked.
bool w_xt_czrygl::on_closequery() {
    return (dw_1.accept_text() && !dw_1.has_changes()) || ask_to_save([this] { return save_accounts(); });
}

void w_xt_czrygl::unlock_grid() {
    dw_1.apply("DataWindow.ReadOnly=No");
    dw_1.set_focus();
}

void w_xt_czrygl::add_account() {
    if (!dw_1.accept_text()) return;
    unlock_grid();
    wf_yk_insert();
    dw_1.set_column("zybh");
}

void w_xt_czrygl::delete_account() {
    if (dw_1.row_count() == 0) return;
    if (is_last_manager(dw_1.current_row())) return message_box("提示信息", "系统建议至少应保留一位系统管理员");
    if (!dw_1.delete_row(dw_1.current_row())) message_box("提示信息", "请选择将要删除的数据行!");
}

bool w_xt_czrygl::is_last_manager(int row) const {
    const RowTest is_manager = [](const Row& account) { return account["czqx"] == system_manager_level; };
    return dw_1.has_row(row) && dw_1.find_row(is_manager) == row && dw_1.find_row(is_manager, row + 1) == 0;
}

/// Success shows no box here, so a save that a refused value stops has to show one.
bool w_xt_czrygl::save_accounts() {
    if (!dw_1.accept_text()) {
        warn_of_failed_save();
        return false;
    }
    const QStringList without_password = accounts_without_password();
    const SqlResult stored = store_accounts();
    if (warned_of_doubt(stored) && !stored) {
        dw_1.retrieve();  // as stored, whichever that is
        return false;
    }
    if (!stored) {
        warn_of_failed_save();
        return false;
    }
    lock_grid();
    if (!without_password.isEmpty()) {
        message_box("提示", "这些账户没有口令，不能登录：" + without_password.join("、") +
                                "\r\n要使用账户，请为它输入初始口令后再存储。");
    }
    return true;
}

/// The numbers of the accounts that the next save writes without a password. The login lets none of them in.
QStringList w_xt_czrygl::accounts_without_password() const {
    QStringList numbers;
    for (int row = 1; row <= dw_1.row_count(); ++row) {
        const bool written = dw_1.is_new_row(row)
                                 ? dw_1.item(row, "zybh") != Value()
                                 : std::ranges::any_of(dw_1.definition().columns, [&](const Column& c) {
                                       return dw_1.item(row, c.name) != dw_1.original_item(row, c.name);
                                   });
        if (written && dw_1.item(row, "pass").text().isEmpty()) numbers << dw_1.item(row, "zybh").text();
    }
    return numbers;
}

SqlResult w_xt_czrygl::store_accounts() {
    std::vector<NumberChange> changes;
    for (int row = 1; row <= dw_1.row_count(); ++row) {
        const Value before = dw_1.original_item(row, "zybh");
        const Value after = dw_1.item(row, "zybh");
        const bool given = dw_1.is_new_row(row) ? !after.is_null() : before != after;
        if (given) changes.push_back({before, after});
    }
    hash_typed_passwords(dw_1);
    return sqlca().atomically([&]() -> SqlResult {
        if (SqlResult written = dw_1.update_database(); !written) return written;
        return move_rights(sqlca(), changes);
    });
}

void w_xt_czrygl::wf_yk_insert() {
    dw_1.scroll_to_row(dw_1.insert_row());
}

void w_xt_czrygl::w_yk_delete() {
    if (ask_yes_no("", "是否删除当前记录？", Answer::no)) dw_1.delete_row(dw_1.current_row());
}

int w_xt_czrygl::wf_yk_save() {
    if (dw_1.accept_text() && store_accounts()) return 0;
    message_box("", "数据存储失败，请查看是否出现申请编号重复或其他数据错误！");
    return -1;
}

}  // namespace perivane::rights
