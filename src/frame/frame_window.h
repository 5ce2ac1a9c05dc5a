#pragma once

#include "contracts/menu_engine.h"
#include "contracts/names.h"
#include "contracts/status_bar.h"
#include "runtime/data/data_store.h"
#include "runtime/windows/frame.h"
#include "runtime/windows/plain_controls.h"

namespace perivane::frame {

/// The main window after the login. It shows the operator the menus that the account's rights allow, and opens the
/// sheets that the day starts with.
class w_main final : public Frame {
public:
    w_main();

private:
    void on_open() override;
    void on_resize(int newwidth, int newheight) override;
    void on_close() override;

    void dress_status_bar();
    void name_operator();
    void place_status_controls(int frame_width);
    void tune_toolbar();

    void apply_rights();
    void set_user_menu(MenuItem& amenu);
    void hide_buttons_out_of_reach();
    bool reaches(const QString& item_name);
    void open_start_sheets();

    DataStore ds_menu{names::dw_output};  // the operator's rights
    Ref<ProgressBar> iuoprogressbar;      // in the status bar, for whoever triggers `ue_stepit` and `user_resetp`
    Ref<SingleLineEdit> iuo_czy;          // beside it, the operator's name
    std::unique_ptr<MenuEngine> inv_supermenu =
        create_object<MenuEngine>(names::nvo_supermenu_class);  // paints the menus
};

}  // namespace perivane::frame
