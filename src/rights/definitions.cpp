/*
 * Describes to the data layer the account lists, the rights of one account and a bare name list:
 * what to select, which columns to expect, how to lay them out and, where changes are stored,
 * which table and keys to use. The two short account lists share one helper and differ in their
 * condition and in whether they can be stored. All three account lists pass their fetched rows
 * through the same filter, so the built-in account is dropped after the query and not by it.
 */
#include "rights/definitions.h"

#include "contracts/codes.h"
#include "runtime/data/data_store.h"
#include "runtime/data/layouts.h"

namespace perivane::rights {
namespace {

constexpr int number_length = 4;
constexpr int name_length = 8;
// These numbers are what the column zyxb holds, so changing them would give the rows already
// stored another meaning.
constexpr int female = 0;
constexpr int male = 1;
constexpr int shop_manager_level = 1;

bool is_not_built_in(const Row& account) {
    return account["zybh"] != codes::built_in_account;
}

// The code is kept as text, so the entry for `male` becomes the pair "男" and "1".
CodeEntry coded(const QString& display, int value) {
    return {display, QString::number(value)};
}

// The condition is joined on directly after the table's name, so it must be empty or begin with a
// space, as " WHERE ..." does.
Definition account_list(const QString& condition) {
    return {
        .select = "SELECT zybh, zyxm FROM XT_ZYMD" + condition + " ORDER BY rowid",
        .columns = {{"zybh", type::text(number_length)}, {"zyxm", type::text(name_length)}},
        .filter = is_not_built_in,
        .layout = list_layout({
            {.name = "zybh", .heading = "帐户编号", .width = 360},
            {.name = "zyxm", .heading = "账户名称", .width = 560},
        }),
    };
}

}  // namespace

Definition dw_xt_zymd() {
    const EditStyle sexes = edit::code_table({coded("女", female), coded("男", male)});
    const EditStyle levels =
        edit::code_table({coded("店主", codes::administrator_level), coded("店长", shop_manager_level)});
    // The key zybh can itself be edited here. The column gzzbh is read but neither laid out nor
    // written back, and czqx is only five units wide and has no heading, though it keeps its place
    // in the tab order.
    return {
        .select = "SELECT zybh, zyxm, gzzbh, csrq, zyxb, czqx, pass FROM XT_ZYMD ORDER BY rowid",
        .table = "XT_ZYMD",
        .keys = {"zybh"},
        .unwritten = {"gzzbh"},
        .columns = {{"zybh", type::text(number_length)},
                    {"zyxm", type::text(name_length)},
                    {"gzzbh", type::text(4)},
                    {"csrq", type::date_time},
                    {"zyxb", type::integer, male},
                    {"czqx", type::integer, codes::administrator_level},
                    {"pass", type::text(codes::password_length)}},
        .filter = is_not_built_in,
        .layout = list_layout({
            {.name = "compute_1", .heading = "序号", .width = 219, .align = Align::centre, .formula = row_number()},
            {.name = "zybh", .heading = "编号", .width = 297, .tab = 10, .edit = edit::limited(number_length)},
            {.name = "zyxm", .heading = "姓名", .width = 375, .tab = 20, .edit = edit::limited(name_length)},
            {.name = "csrq", .heading = "出生日期", .width = 494, .tab = 30, .edit = edit::date_mask("yyyy年mm月dd日")},
            {.name = "zyxb", .heading = "性别", .width = 320, .tab = 40, .edit = sexes, .align = Align::left},
            {.name = "pass",
             .heading = "初始口令",
             .width = 475,
             .tab = 50,
             .edit = edit::password(codes::password_length)},
            {.name = "czqx", .width = 5, .tab = 60, .edit = levels},
        }),
    };
}

Definition dw_zymd() {
    // With neither table nor keys, this list serves for choosing only.
    return account_list({});
}

Definition dw_zymd_ly() {
    // In SQL a comparison with NULL is not true, so an account without a level is left out as
    // well.
    Definition list = account_list(QString(" WHERE czqx <> %1").arg(codes::administrator_level));
    // The shared helper sets no table and no keys; adding them is what makes this list storable.
    list.table = "XT_ZYMD";
    list.keys = {"zybh"};
    return list;
}

Definition dw_output() {
    // The argument has to be supplied at each retrieval; `w_szqx` passes the number of the chosen
    // account.
    return {
        .select = "SELECT menu_name, item_class, item_name, useable, userid FROM user_menu WHERE userid = :userid",
        .arguments = {"userid"},
        .table = "user_menu",
        .keys = {"item_name", "userid"},
        .columns = {{"menu_name", type::text(50)},
                    {"item_class", type::text(50)},
                    {"item_name", type::text(100)},
                    {"useable", type::text(10)},
                    {"userid", type::text(10)}},
        .layout = list_layout({
            {.name = "menu_name", .heading = "Menu Name", .width = 600, .tab = 10},
            {.name = "item_class", .heading = "Item Class", .width = 600, .tab = 20},
            {.name = "item_name", .heading = "Item Name", .width = 600, .tab = 30},
            {.name = "useable", .heading = "Useable", .tab = 40},
            {.name = "userid", .heading = "Userid", .tab = 50},
        }),
    };
}

Definition dw_import() {
    // There is no select, so rows can come only from the code that uses the list.
    return {
        .columns = {{"mc", type::text(50)}},
        .layout = list_layout({{.name = "mc", .heading = "Mc", .width = 1000, .tab = 10}}),
    };
}

}  // namespace perivane::rights
