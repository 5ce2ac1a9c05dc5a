#include "printing/print_dialog.h"

#include "contracts/globals.h"
#include "printing/personal_settings.h"
#include "runtime/output/print_job.h"
#include "runtime/windows/message_box.h"
#include "sheets/saving.h"

namespace perivane::printing {
namespace {

constexpr auto hiding = ".visible=false";
constexpr int heading_suffix_length = 2;  // "_t"

}  // namespace

w_morvanec_print::w_morvanec_print()
    : SettingsWindow({.height = 1456,
                      .preview = {1047, 28, 1938, 1328},
                      .lower_group_height = 588,
                      .print_button = {64, 1268, 384, 88},
                      .close_button = {594, 1268, 384, 88}}) {
    dw_1.on_doubleclicked = [this](const GridClick& click) { hide_clicked_column(click); };
    cb_1.on_clicked = [this] { print(); };
    cb_2.on_clicked = [this] { save_settings(); };
    cb_3.on_clicked = [this] { close_window(); };
    cb_4.on_clicked = [this] { load_settings(); };
}

/// A name that the list has no column for, from stored settings or a click on a computed field, is passed over.
void w_morvanec_print::wf_setcol(const QString& p_col) {
    if (dw_1.modify(p_col + hiding)) is_descol += ' ' + p_col + hiding;
}

void w_morvanec_print::hide_clicked_column(const GridClick& click) {
    if (click.row >= 1) return wf_setcol(click.object);
    const LayoutObject* object = dw_1.definition().layout.find(click.object);
    if (object && object->band == Band::header && object->kind == LayoutObject::text)
        wf_setcol(click.object.left(click.object.size() - heading_suffix_length));
}

/// The preview is the page, without the columns hidden there. The grid takes the paper, the page range and the copies
/// along, and keeps its own orientation, margins and zoom.
void w_morvanec_print::print() {
    Grid& printed = *globals().g_dw;
    printed.set_print_settings(with_page_layout_of(printed.definition().print, chosen_settings()));
    print_rows(dw_1);
}

void w_morvanec_print::save_settings() {
    const SqlResult saved = save_personal_settings(sqlca(), globals().g_zybh, dw_1.data_object(),
                                                   {ddlb_paperlist.text(), rb_1.isChecked(), em_2.text(), em_3.text(),
                                                    em_4.text(), em_1.text(), em_7.text(), is_descol});
    if (!warned_of_doubt(saved) && !saved) message_box("错误", "个性设置保存失败\r\n" + saved.error());
}

void w_morvanec_print::load_settings() {
    const auto [result, stored] = load_personal_settings(sqlca(), globals().g_zybh, dw_1.data_object());
    if (result.code() == SqlResult::no_row) return message_box("提示", "还没有为这张列表保存个性设置");
    if (!result) return message_box("错误", "个性设置读取失败\r\n" + result.error());

    RadioButton& orientation = stored.landscape ? rb_1 : rb_2;
    orientation.setChecked(true);
    orientation.on_clicked();

    // One by one, so that a column which the list no longer has does not keep the others from being hidden.
    is_descol.clear();
    for (QString entry : stored.hidden_columns.split(' ')) {
        if (entry.endsWith(hiding)) wf_setcol(entry.remove(hiding));
    }

    if (select_paper(paper_code(stored.paper))) ddlb_paperlist.on_selectionchanged(ddlb_paperlist.currentIndex() + 1);
    const auto enter = [](EditMask& field, const QString& text) {
        field.set_text(text);
        field.on_modified();
    };
    enter(em_2, stored.top_margin);
    enter(em_3, stored.left_margin);
    enter(em_4, stored.bottom_margin);
    enter(em_1, stored.preview_zoom);
    enter(em_7, stored.print_zoom);
}

}  // namespace perivane::printing
