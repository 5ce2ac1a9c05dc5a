#pragma once

#include "printing/settings_window.h"

namespace perivane::printing {

/// The print dialog: sets up and prints `g_dw`, and keeps each operator's settings for it. It stays open after a print.
class w_morvanec_print final : public SettingsWindow {
public:
    w_morvanec_print();

    /// Hides a column in the preview, and so on paper. The sheet's grid still shows it.
    void wf_setcol(const QString& p_col);
    /// Applies property assignments to the preview.
    void wf_setlabeltext(const QString& p_describestr) { dw_1.apply(p_describestr); }

private:
    void hide_clicked_column(const GridClick& click);
    void print();
    void save_settings();
    void load_settings();

    QString is_descol;  // the assignments that have hidden columns

    PictureButton& cb_2 = place_button("cb_2", "保存为个性设置", "", {64, 1136, 466}, 150);  // stores the settings
    PictureButton& cb_4 = place_button("cb_4", "使用个性设置", "", {567, 1136, 411}, 150);   // brings them back
};

}  // namespace perivane::printing
