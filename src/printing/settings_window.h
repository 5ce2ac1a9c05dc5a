#pragma once

#include "printing/previewing_window.h"

namespace perivane::printing {

/// What the two print dialogs share: the controls that set up the printout of `g_dw`. Each writes its setting into the
/// preview at once; printer, paper and orientation also go to the default printer, and stay there.
class SettingsWindow : public PreviewingWindow {
protected:
    /// Where the two dialogs differ: the one that prints is taller, for its two buttons of personal settings.
    struct Layout {
        int height;
        Bounds preview;
        int lower_group_height;  // of the group around the zooms, the range and the copies
        Bounds print_button;     // `cb_1`
        Bounds close_button;     // `cb_3`
    };

    explicit SettingsWindow(const Layout& layout);

    /// The print settings of `g_dw`, with all that the dialog sets taken from the preview.
    PrintSettings chosen_settings() const;
    /// Selects the paper in the list. False, and the list stays as it is, when it has no such paper.
    bool select_paper(int code);

    DropDownListBox& ddlb_printerlist =
        place<DropDownListBox>("ddlb_printerlist", {279, 68, 709, 336}, 10);                               // printers
    DropDownListBox& ddlb_paperlist = place<DropDownListBox>("ddlb_paperlist", {279, 200, 709, 636}, 40);  // its papers
    RadioButton& rb_1 = place<RadioButton>("rb_1", {96, 408, 247, 76}, 50, "横向", true);                  // landscape
    RadioButton& rb_2 = place<RadioButton>("rb_2", {96, 520, 247, 76}, 50, "纵向");                        // portrait
    CheckBox& cbx_1 = place<CheckBox>("cbx_1", {672, 796, 320, 60}, 65, "显示标尺", true);    // the preview's rulers
    EditMask& em_7 = place_zoom_field("em_7", {421, 840, 242, 80}, 70);                       // the zoom on paper
    SingleLineEdit& sle_1 = place<SingleLineEdit>("sle_1", {288, 936, 690, 76}, 80);          // the page range
    EditMask& em_2 = place_margin_field("em_2", {567, 368, 224, 84}, 130);                    // the top margin
    EditMask& em_3 = place_margin_field("em_3", {567, 456, 229, 84}, 120);                    // the left margin
    EditMask& em_4 = place_margin_field("em_4", {567, 544, 229, 84}, 130);                    // the bottom margin
    EditMask& em_10 = place_number_field("em_10", {293, 1040, 370, 80}, 150, "###", 1, 100);  // the copies
    PictureButton& cb_1;                                                                      // "打印"
    PictureButton& cb_3;                                                                      // "关闭"

private:
    EditMask& place_margin_field(const QString& name, const Bounds& bounds, int tab_order);
    void place_captions(int lower_group_height);
    void connect_settings();

    void on_open() final;
    void uf_window_center(Window& aw_window);
    /// Shows the preview's settings in the controls.
    void uf_pu_getset();

    void change_printer();
    void show_printer();
    void show_orientation();
    void change_paper();
};

/// `settings` with the orientation, the zoom and the three margins that the dialogs show taken from `source`.
PrintSettings with_page_layout_of(const PrintSettings& source, PrintSettings settings);

}  // namespace perivane::printing
