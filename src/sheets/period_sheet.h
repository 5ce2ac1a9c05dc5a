#pragma once

#include "sheets/period.h"
#include "sheets/search_sheet.h"

namespace perivane {

/// A search sheet over the takings of a period, which is today at first. The dates stand in a row above the list.
class PeriodSheet : public SearchSheet {
protected:
    PeriodSheet(const WindowDesign& window, const QString& data_object, const Bounds& list,
                const QString& find_text = "查找(&C)");

    Period period() { return Period::of_takings(em_1.date(), em_2.date()); }

    EditMask& em_1;  // the first day
    EditMask& em_2;  // the last day
};

}  // namespace perivane
