#pragma once

#include "runtime/data/data_store.h"
#include "runtime/windows/frame.h"

namespace perivane::frame {

/// The main window after the login. It shows the operator the menus that the account's rights allow, and opens the
/// sheets that the day starts with.
class w_main final : public Frame {
public:
    w_main();

private:
    void on_open() override;

    void apply_rights();
    void set_user_menu(MenuItem& amenu);
    void hide_buttons_out_of_reach();
    bool reaches(const QString& item_name);
    void open_start_sheets();

    DataStore ds_menu{"dw_output"};  // the operator's rights
};

}  // namespace perivane::frame
