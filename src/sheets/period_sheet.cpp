/*
 * Lays out the date row of a search sheet and sets both dates to today, so the first search covers
 * one day.
 */
#include "sheets/period_sheet.h"

#include "runtime/core/clock.h"

namespace perivane {

// `em_1` has to stay declared before `em_2`, whose place and tab order (11, after 10) are read
// from it.
PeriodSheet::PeriodSheet(const WindowDesign& window, const QString& data_object, const Bounds& list,
                         const QString& find_text)
    : SearchSheet({window, data_object, list, find_text, {list.x + 1400, 28, 420}}),
      em_1(place_from_date("em_1", list.x + 275, 32, 10)),
      em_2(place_to_date("em_2", "st_5", em_1)) {
    place_label_before(em_1, "st_3", "收费日期");
    em_1.set_date(today());
    em_2.set_date(today());
}

}  // namespace perivane
