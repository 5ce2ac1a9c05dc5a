/*
 * Moves print settings between the controls, the preview `dw_1`, the default printer behind
 * `nvo_powerprn` and the grid `g_dw`. The constructor places the controls and connects them;
 * `on_open` then starts the preview, asks for the printers and fills the controls through
 * `uf_pu_getset`. A later change goes into the preview through `set`, to the printer, or to both.
 * `g_dw` is read here but not written: `chosen_settings` merges the preview's values into a copy
 * of its settings, which the derived dialog can then use.
 */
#include "printing/settings_window.h"

#include <cmath>

#include "contracts/globals.h"
#include "runtime/drawing/fonts.h"
#include "runtime/windows/desktop.h"
#include "runtime/windows/message_box.h"
#include "sheets/page_margins.h"

namespace perivane::printing {
namespace {

constexpr int widest_margin = 100;  // in centimetres

QString margin_text(int units, double centimetre) {
    // `centimetre` is the number of units in one centimetre. Scaling by 100 around the rounding
    // keeps two decimals, so 2.546 shows as 2.55.
    return QString::number(std::round(units / centimetre * 100) / 100);
}

int margin_units(const EditMask& field, double centimetre) {
    // The bounds apply before the conversion: -1 counts as 0 and 250 as 100 centimetres, whatever
    // the field lets through.
    return qRound(qBound<double>(0, field.number(), widest_margin) * centimetre);
}

/// The printer keeps its settings in a file beside the program's; on a failing disk they may not be kept.
void tell_if_not_kept(int result, const QString& setting) {
    if (result <= 0) message_box("错误", setting + "没有保存。\r\n磁盘空间不足，或者磁盘出错。");
}

void fill_list(DropDownListBox& list, const QString& entries) {
    list.clear();
    for (const QString& entry : list_entries(entries)) list.add_item(entry);
}

}  // namespace

SettingsWindow::SettingsWindow(const Layout& layout)
    : PreviewingWindow("打印", {823, 360, 3022, layout.height},
                       {.preview = layout.preview,
                        .preview_tab = 30,
                        .zoom_label = {46, 756, 375, 60},
                        .zoom = {421, 736, 242, 80},
                        .zoom_tab = 60}),
      cb_1(place_button("cb_1", "打印[&P]", "Print!", layout.print_button, 150)),
      cb_3(place_button("cb_3", "关闭[&E]", "Exit!", layout.close_button, 150)) {
    place_captions(layout.lower_group_height);
    em_10.setAlignment(Qt::AlignRight);
    // The handlers must be in place before `on_open`, which ends by calling two of them itself.
    connect_settings();
}

EditMask& SettingsWindow::place_margin_field(const QString& name, const Bounds& bounds, int tab_order) {
    return place_number_field(name, bounds, tab_order, {}, 0, widest_margin);
}

void SettingsWindow::place_captions(int lower_group_height) {
    place<GroupBox>("gb_2", {32, 20, 983, 280}, 0);
    place_label("st_1", "打印机", {46, 84, 178, 64});
    place_label("st_2", "纸张尺寸", {46, 216, 233, 64});

    place<GroupBox>("gb_1", {32, 324, 370, 328}, 0, "打印方向");
    const QFont arial = make_font("Arial");
    place<GroupBox>("gb_3", {416, 324, 594, 328}, 0, "边距").setFont(arial);
    place_label("st_5", "上", {480, 388, 69, 64}, Qt::AlignHCenter);
    place_label("st_4", "左", {443, 476, 105, 64}, Qt::AlignHCenter);
    place_label("st_11", "下", {443, 564, 105, 64}, Qt::AlignHCenter);
    place_label("st_6", "厘米", {814, 388, 114, 76}, Qt::AlignHCenter).setFont(arial);
    place_label("st_7", "厘米", {805, 476, 123, 64}, Qt::AlignHCenter).setFont(arial);
    place_label("st_13", "厘米", {805, 564, 123, 64}, Qt::AlignHCenter).setFont(arial);

    place<GroupBox>("gb_4", {37, 664, 969, lower_group_height}, 0);
    place_label("st_10", "打印比例（%）", {46, 856, 375, 60}, Qt::AlignHCenter);
    place_label("st_8", "打印范围", {59, 956, 247, 80});
    place_label("st_12", "打印份数", {59, 1060, 242, 60});
    place_label("st_9", "份", {672, 1060, 82, 60});
}

void SettingsWindow::connect_settings() {
    ddlb_printerlist.on_selectionchanged = [this](int /*item*/) { change_printer(); };
    ddlb_paperlist.on_selectionchanged = [this](int /*item*/) { change_paper(); };
    rb_1.on_clicked = [this] {
        // Printer and grid number the orientations differently, so each call needs the constant of
        // its own enum. The preview takes the setting even when the printer did not keep it.
        tell_if_not_kept(nvo_powerprn->of_setprinterorientation(n_powerprinter::landscape), "打印机的打印方向");
        set(&PrintSettings::orientation, PrintSettings::landscape);
    };
    rb_2.on_clicked = [this] {
        tell_if_not_kept(nvo_powerprn->of_setprinterorientation(n_powerprinter::portrait), "打印机的打印方向");
        set(&PrintSettings::orientation, PrintSettings::portrait);
    };
    em_2.on_modified = [this] { set(&PrintSettings::margin_top, margin_units(em_2, centimetre_down)); };
    em_3.on_modified = [this] { set(&PrintSettings::margin_left, margin_units(em_3, centimetre_across)); };
    em_4.on_modified = [this] { set(&PrintSettings::margin_bottom, margin_units(em_4, centimetre_down)); };
    cbx_1.on_clicked = [this] { set(&PrintSettings::preview_rulers, cbx_1.isChecked()); };
    em_7.on_modified = [this] { set(&PrintSettings::zoom, em_7.text().toInt()); };
    sle_1.on_modified = [this] { set(&PrintSettings::page_range, sle_1.text()); };
    em_10.on_modified = [this] { set(&PrintSettings::copies, em_10.text().toInt()); };
}

void SettingsWindow::on_open() {
    // `uf_pu_getset` and `chosen_settings` dereference `g_dw`, so the dialog cannot go on without
    // it.
    if (!globals().g_dw) {
        message_box("", "请首先选择打印区");
        close_window();
        return;
    }
    uf_window_center(*this);
    start_preview();

    const QString printers = nvo_powerprn->of_getprinterlist();
    if (printers.isEmpty()) {
        message_box("提示", "请安装打印机驱动");
        close_window();
        return;
    }
    fill_list(ddlb_printerlist, printers);
    uf_pu_getset();
}

void SettingsWindow::uf_window_center(Window& aw_window) {
    const Bounds screen = screen_bounds();
    // A screen 4000 wide and a window 3022 wide give 489 on the left. A window larger than the
    // screen gets a negative position and sticks out equally on both sides.
    aw_window.move_to((screen.width - aw_window.bounds().width) / 2, (screen.height - aw_window.bounds().height) / 2);
}

void SettingsWindow::uf_pu_getset() {
    // A copy, so that a handler writing into the preview while the fields are being filled cannot
    // change the values still to be shown.
    const PrintSettings settings = dw_1.definition().print;
    em_2.set_text(margin_text(settings.margin_top, centimetre_down));
    em_3.set_text(margin_text(settings.margin_left, centimetre_across));
    em_4.set_text(margin_text(settings.margin_bottom, centimetre_down));
    em_7.set_text(QString::number(settings.zoom));
    show_printer();
    show_orientation();

    // These two stay with the grid from one print to the next.
    const PrintSettings& printed = globals().g_dw->definition().print;
    sle_1.setText(printed.page_range);
    em_10.set_text(QString::number(printed.copies));
    // Called by hand to bring the range and the copies just read from `g_dw` into the preview.
    // `chosen_settings` takes both from there, and would otherwise give back what the preview held
    // before.
    sle_1.on_modified();
    em_10.on_modified();
}

void SettingsWindow::change_printer() {
    tell_if_not_kept(nvo_powerprn->of_setdefaultprinter(ddlb_printerlist.text()), "打印机的选择");
    // This may hand the preview's own paper to the new printer, so it comes before the pages are
    // laid out again.
    show_printer();
    dw_1.repaginate();
    show_orientation();
}

/// A preview with a paper of its own hands it to the printer. The list shows the paper that the printer then has.
void SettingsWindow::show_printer() {
    // `findText` counts from 0 and gives -1 for no match, while the list's items count from 1.
    // Adding 1 also turns "no match" into 0.
    ddlb_printerlist.select_item(ddlb_printerlist.findText(nvo_powerprn->of_getdefaultprintername()) + 1);
    fill_list(ddlb_paperlist, nvo_powerprn->of_getsupportedpapersizelist());

    int code = dw_1.definition().print.paper_size;
    // With code 0 the printer is not changed, and its own paper is read. With 8, say, the printer
    // is asked to take it; if it refuses, `code` is overwritten with the paper it has, perhaps 9.
    // The preview's `paper_size` stays as it was either way.
    if (code == 0 || nvo_powerprn->of_setpapersize(code) <= 0) nvo_powerprn->of_getpapersize(code);
    select_paper(code);
}

void SettingsWindow::show_orientation() {
    // 0 is neither orientation: with no default printer and none set in the preview, landscape is
    // shown.
    int printers = 0;
    nvo_powerprn->of_getprinterorientation(printers);
    const int own = dw_1.definition().print.orientation;
    // The preview's own orientation wins; the printer's decides when the preview has neither of
    // the two.
    const bool is_portrait =
        own == PrintSettings::portrait || (own != PrintSettings::landscape && printers == n_powerprinter::portrait);
    (is_portrait ? rb_2 : rb_1).setChecked(true);
}

bool SettingsWindow::select_paper(int code) {
    // The blank closes the code: "9 " does not begin the entry of a paper 91, as "9" would.
    const int item = ddlb_paperlist.find_item(QString::number(code) + ' ');
    if (item > 0) ddlb_paperlist.select_item(item);
    return item > 0;
}

void SettingsWindow::change_paper() {
    if (ddlb_paperlist.text().isEmpty()) return message_box("错误", "无纸张类型可选");
    const int code = paper_code(ddlb_paperlist.text());
    // The preview takes the paper once the printer has accepted it. After a refusal the list goes
    // back to the paper that the preview's pages are laid out on.
    if (nvo_powerprn->of_setpapersize(code) > 0) return set(&PrintSettings::paper_size, code);

    message_box("错误", "纸张设置失败");
    select_paper(dw_1.pagination().paper().pageSize().windowsId());
}

PrintSettings SettingsWindow::chosen_settings() const {
    const PrintSettings& chosen = dw_1.definition().print;
    // Starting from the grid's own settings keeps whatever is not copied below, such as the ruler
    // switch, as `g_dw` has it.
    PrintSettings settings = globals().g_dw->definition().print;
    settings.paper_size = chosen.paper_size;
    settings.page_range = chosen.page_range;
    settings.copies = chosen.copies;
    return with_page_layout_of(chosen, settings);
}

// `settings` comes in by value, so the caller's object stays untouched. Paper, range and copies
// pass through unchanged, which is why `chosen_settings` copies them itself.
PrintSettings with_page_layout_of(const PrintSettings& source, PrintSettings settings) {
    settings.orientation = source.orientation;
    settings.margin_top = source.margin_top;
    settings.margin_left = source.margin_left;
    settings.margin_bottom = source.margin_bottom;
    settings.zoom = source.zoom;
    return settings;
}

}  // namespace perivane::printing
