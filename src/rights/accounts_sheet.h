#pragma once

#include "contracts/names.h"
#include "sheets/data_sheet.h"

namespace perivane::rights {

/// Keeps the operators' accounts, all but the built-in one. Its grid turns read-only whenever it holds just what the
/// database holds, and editable again when the sheet is activated and by the toolbar's add and modify commands.
class w_xt_czrygl final : public DataSheet {
public:
    w_xt_czrygl();

    // The grid's verbs for callers other than the toolbar.

    void wf_yk_insert();
    /// Asks first.
    void w_yk_delete();
    void wf_yk_retrieve() { dw_1.retrieve(); }
    /// 0 when the changes are stored; else the operator is told and the result is -1.
    int wf_yk_save();

private:
    Grid& main_grid() override { return dw_1; }
    void start() override;
    void on_activate() override;
    bool on_closequery() override;

    void add_account();
    void delete_account();
    bool is_last_manager(int row) const;
    bool save_accounts();
    /// Writes the grid and moves the rights along with the account numbers, in one transaction.
    SqlResult store_accounts();
    QStringList accounts_without_password() const;
    void lock_grid() { dw_1.apply("DataWindow.ReadOnly=Yes"); }
    void unlock_grid();

    Grid& dw_1 = place_plain_grid("dw_1", names::dw_xt_zymd, {0, 8, 2802, 1808}, 10);  // the accounts
};

}  // namespace perivane::rights
