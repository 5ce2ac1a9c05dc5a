/*
 * Builds the find button, result line, grid and exporter of a search sheet, and runs its searches.
 * A press on the button checks the date fields and then calls the sheet's `search`, which can use
 * `retrieve_where` to fill the grid and `report_row_count` to tell the result. The remaining
 * methods place date fields and buttons relative to controls that already stand, so those must be
 * placed first, and adapt lists to the sheet.
 */
#include "sheets/search_sheet.h"

#include <algorithm>

#include "contracts/main_menu.h"
#include "contracts/toolbar_codes.h"
#include "contracts/user_events.h"
#include "runtime/drawing/fonts.h"
#include "runtime/windows/message_box.h"
#include "sheets/query_outcome.h"

namespace perivane {
namespace {

constexpr int gap = 27;
constexpr int character_width = 57;
constexpr int date_width = 480;
constexpr int between_dates_width = 110;
constexpr int grid_button_width = 480;
constexpr int scroll_bar_width = 82;

/// Any lower, and the rows of controls would run into each other.
constexpr int least_height = 2300;

Bounds rest_of_row(const Bounds& button, const Bounds& list) {
    const int x = button.right() + 2 * gap;
    return {x, button.y, list.right() - x, button.height};
}

}  // namespace

// The members are built in the order of their declaration: `st_96` needs the bounds of `cb_2`, and
// `i_s_select` the definition of `dw_1`. The copied statement lets every search start without the
// conditions of the one before.
SearchSheet::SearchSheet(const Design& design)
    : DataSheet(design.window, toolbar::codes({toolbar::export_data, toolbar::print_dialog})),
      cb_2(place_button("cb_2", design.find_text, "./sysbmp/cx.ico", design.find_button, 100)),
      st_96(place_label("st_96", {}, rest_of_row(cb_2.bounds(), design.list))),
      dw_1(place_grid("dw_1", design.data_object, design.list, 110)),
      uo_1(place_registered<Exporter>("uo_savetoexcel", "uo_1", {}, 0)),
      i_s_select(dw_1.definition().select) {
    st_96.setFont(make_font(standard_face, 10));
    cb_2.on_clicked = [this] {
        // A refused date ends the press here, before the list is touched.
        if (!accept_dates()) return;
        const Hourglass hourglass;
        search();
    };
    on(events::user_daochu, [this] {
        // Takes over the cell still being edited, so the export has it; a refused entry stops the
        // export.
        if (dw_1.accept_text()) uo_1.uf_savatoexcel(dw_1, {});
    });
}

// On a low screen the totals and the buttons at the bottom stay in view: the controls are scaled when the sheet shows.
void SearchSheet::start() {
    // With room for 2100, a sheet designed 2600 high becomes 2300, the least height; one designed
    // 2000 high keeps its 2000, since the height is never raised.
    const int room = is_sheet() ? std::max(main_frame()->room_for(*this).height, least_height) : bounds().height;
    set_bounds({0, 0, bounds().width, std::min(bounds().height, room)});
}

void SearchSheet::retrieve_where(const Conditions& conditions, const QString& order_by) {
    const QString order = order_by.isEmpty() ? QString() : " ORDER BY " + order_by;
    // The conditions must come before the order in SQL, and the values go along in the order of
    // their "?" marks.
    dw_1.retrieve_by(i_s_select + conditions.where() + order, conditions.values());
}

void SearchSheet::report_row_count(const ResultWords& words) {
    // Cleared first, so that after a failed search no earlier count stays beside the list.
    st_96.clear();
    if (!query_succeeded(dw_1.retrieval())) return;
    const int count = dw_1.row_count();
    st_96.setText(count == 0 ? QString(words.none) : QString("共找到 %1 %2").arg(count).arg(words.counted));
}

void SearchSheet::place_label_before(const Control& field, const QString& name, const QString& text) {
    // Four characters make 4 * 57 = 228 units, so before a field at x = 275 the label starts at
    // 275 - 27 - 228 = 20.
    const int width = static_cast<int>(text.size()) * character_width;
    place_label(name, text, {field.bounds().x - gap - width, field.bounds().y, width, line_height}, Qt::AlignRight);
}

EditMask& SearchSheet::place_from_date(const QString& name, int x, int y, int tab_order) {
    return place_date_field(name, {x, y, date_width, line_height}, tab_order);
}

EditMask& SearchSheet::place_to_date(const QString& name, const QString& between, const EditMask& from) {
    const Bounds label{from.bounds().right(), from.bounds().y, between_dates_width, line_height};
    place_label(between, "至", label, Qt::AlignHCenter).setEnabled(false);
    return place_date_field(name, {label.right(), label.y, date_width, line_height}, from.tab_order() + 1);
}

void SearchSheet::place_grid_button(const QString& name, const QString& text, Grid& grid, UserEvent event, int place) {
    // Place 1 gives right + 27 - 507 = right - 480, so that button ends flush with the grid; place
    // 2 starts another 507 units to the left.
    const int x = grid.bounds().right() + gap - place * (grid_button_width + gap);
    const Bounds bounds{x, grid.bounds().bottom() + gap, grid_button_width};
    place_button(name, text, {}, bounds, grid.tab_order() + 1).on_clicked = [&grid, event] { grid.trigger(event); };
}

void SearchSheet::fit_columns_into(Grid& list) {
    const std::vector<LayoutObject>& objects = list.definition().layout.objects;
    int designed_width = 0;
    for (const LayoutObject& object : objects) designed_width = std::max(designed_width, object.bounds.right());
    if (designed_width == 0) return;  // nothing has a width to share out
    // Multiplies before dividing, as the integer quotient alone would lose the fraction. With 2000
    // units to fill and a designed width of 4000, x = 101 becomes 50.
    const auto scaled = [&](int x) { return x * (list.bounds().width - scroll_bar_width) / designed_width; };

    QString commands;
    for (const LayoutObject& object : objects) {
        const int x = scaled(object.bounds.x);
        // The width is the difference of two scaled edges, so columns that met in the design still
        // meet and rounding does not add up across the row.
        commands += QString("%1.x=%2 %1.width=%3 ").arg(object.name).arg(x).arg(scaled(object.bounds.right()) - x);
    }
    list.apply(commands);
}

void SearchSheet::pick_rows_of(SheetGrid& list, std::function<void(int row)> pick) {
    const auto highlight_and_pick = [&list, pick = std::move(pick)](int row) {
        // Row 0 stands for all rows: the old highlight goes before the new one is set.
        list.select_row(0, false);
        list.select_row(row, true);
        pick(row);
    };
    list.on_rowstepped = highlight_and_pick;
    list.on_clicked = [&list, highlight_and_pick](const GridClick& click) {
        // A click outside the rows may be on a heading, so it is handed to the sort and picks
        // nothing.
        list.has_row(click.row) ? highlight_and_pick(click.row) : list.sort_by_heading(click);
    };
}

}  // namespace perivane
