/*
 * Lets the operator pick a person from the staff grid and lists that person's work in the chosen
 * period. The constructor presets the dates and ties the grid to the search button, and `start`
 * loads the staff. `search` takes name and post from the current staff row and sets the heading
 * only after the list was retrieved.
 */
#include "queries/staff_statistics_sheet.h"

#include "contracts/names.h"
#include "runtime/core/clock.h"
#include "runtime/drawing/fonts.h"
#include "runtime/windows/message_box.h"

namespace perivane::queries {
namespace {

constexpr Bounds staff_list{18, 28, 790, 2876};
constexpr Bounds heading_line{835, 160, 3773, 88};
constexpr Bounds work_list{835, 280, 3773, 2624};

QDate start_of_this_month() {
    // On the 17th this adds 1 - 17 = -16 days.
    return today().addDays(1 - today().day());
}

QDate end_of_this_month() {
    // From 1 February it goes to 1 March and one day back, so leap years need no case of their
    // own.
    return start_of_this_month().addMonths(1).addDays(-1);
}

}  // namespace

w_gzyy_cx::w_gzyy_cx()
    : ReportSheet({.title = "员工工作统计", .tag = "如何查看每个员工的工作和提成情况", .bounds = {0, 0, 4645, 3028}},
                  names::d_cx_gzyy, work_list),
      dw_2(place_grid("dw_2", names::d_dravenn_gzyy, staff_list, 5)) {
    st_96.set_bounds(heading_line);
    st_96.setFont(make_font(standard_face, 12));

    dw_2.apply("DataWindow.ReadOnly=Yes");
    fit_columns_into(dw_2);
    pick_rows_of(dw_2, [this](int /*row*/) { cb_2.on_clicked(); });

    em_1.set_date(start_of_this_month());
    em_2.set_date(end_of_this_month());
    em_2.on_getfocus = [this] {
        if (em_2.text().isEmpty()) em_2.set_date(end_of_this_month());
    };
}

void w_gzyy_cx::start() {
    ReportSheet::start();
    dw_2.retrieve();
}

void w_gzyy_cx::search() {
    const int row = dw_2.current_row();
    // Rows count from 1, so 0 means that nobody is chosen.
    if (row == 0) return message_box("提示", "请首先选择要统计的员工");

    const QString name = dw_2.item(row, "rrxm").text();
    if (show(work(name, dw_2.item(row, "gzzl").text(), period()))) {
        st_96.setText(name + "的工作情况如下：");
    }
}

}  // namespace perivane::queries
