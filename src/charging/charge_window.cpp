#include "charging/charge_window.h"

#include "contracts/codes.h"
#include "runtime/core/clock.h"
#include "sheets/booking_rules.h"
#include "sheets/saving.h"

namespace perivane::charging {
namespace {

/// What a window's height has beyond its form: the title bar and the strip with the button.
constexpr int height_around_form = 292;

}  // namespace

ChargeWindow::ChargeWindow(const WindowDesign& design, const QString& data_object, const QString& button_text)
    : DataSheet(design, ""),
      dw_1(place_grid("dw_1", data_object, {18, 16, 1220, design.bounds.height - height_around_form}, 10)),
      cb_1(place_button("cb_1", button_text, "./sysbmp/zc.ico", {790, dw_1.bounds().bottom() + 44, 448}, 20)) {
    dw_1.on_dberror = [](const SqlResult& /*failure*/) { return ErrorBox::show; };
    dw_1.on_itemfocuschanged = [this](int /*row*/, const QString& column) {
        if (column == "mfstc" || column == "mfzltc") fill_empty_commissions();
    };
    cb_1.on_clicked = [this] { take_charge(); };
}

void ChargeWindow::start_charge() {
    dw_1.reset();
    dw_1.insert_row();
    dw_1.set_item(1, "sfrq", today());
    dw_1.set_item(1, "fwxm", codes::haircut);
    dw_1.set_item(1, "sfytc", codes::settled_at_month_end);
    dw_1.set_focus();
}

void ChargeWindow::fill_empty_commissions() {
    // Only a person whom the charge names earns a commission.
    const auto wanted = [this](const char* commission, const char* earner) {
        return dw_1.item(1, commission).is_null() && names_somebody(dw_1.item(1, earner));
    };
    const bool for_hairdresser = wanted("mfstc", "mfsmz");
    const bool for_assistant = wanted("mfzltc", "mfzlmz");
    if (!for_hairdresser && !for_assistant) return;

    const Commissions proposed = proposal();
    if (for_hairdresser) dw_1.set_item(1, "mfstc", proposed.hairdresser);
    if (for_assistant) dw_1.set_item(1, "mfzltc", proposed.assistant);
}

void ChargeWindow::take_charge() {
    if (dw_1.row_count() == 0 || !dw_1.accept_text() || !keeps_booking_rules(dw_1, charge_rules)) return;
    // A charge that may be stored closes the window too, so that the same charge cannot be taken twice.
    if (tell_outcome(store(), "收费成功", "收费失败") == Told::not_stored) return;
    on_charged();
    close_window();
}

}  // namespace perivane::charging
