/*
 * Turns the text of one parameter row into a number shared through a global.
 */
#include "maintenance/parameters.h"

#include <algorithm>

#include "contracts/globals.h"

namespace perivane::maintenance {

void f_getcs() {
    constexpr qlonglong most_days = 32'767;
    const SelectedRow parameter = sqlca().select_row("SELECT csz FROM xtcs WHERE csbh = 1");
    if (parameter && parameter[0].is_null()) {
        globals().g_i_srjg.reset();
        return;
    }
    // Full-width digits become plain ones: "１５" reads as 15.
    const QString digits = parameter[0].text().normalized(QString::NormalizationForm_KC);
    // "40000" is cut to 32767.
    globals().g_i_srjg = static_cast<int>(std::clamp(digits.toLongLong(), -most_days, most_days));
}

}  // namespace perivane::maintenance
