// The daily work at the desk, each time with another card. Each is compared with a bare Qt window that has the same
// fields, runs the same statements and shows the same box.

#include "action.h"
#include "bare_window.h"
#include "harness/front_desk_test.h"
#include "meters.h"

namespace perivane::bench {
namespace {

using namespace test;

constexpr auto charge_window = "w_belkor_vipsf";
constexpr auto top_up_window = "w_card_cz";

void press_enter() {
    press(Qt::Key_Return);
}

/// The fields that the window's grids show in a row.
int fields_of(const QString& window_name) {
    int fields = 0;
    for (const QWidget* widget : window(window_name).findChildren<QWidget*>()) {
        const auto* grid = dynamic_cast<const Grid*>(widget);  // a grid declares no meta-object of its own
        if (!grid) continue;
        for (const LayoutObject& object : grid->definition().layout.objects)
            fields += object.kind == LayoutObject::column && object.band == Band::detail ? 1 : 0;
    }
    return fields;
}

/// Times `work`, and then a bare window of `fields` fields that runs the statements that `work` ran.
Sample against_bare_window(Shop& shop, const std::function<void()>& work, const std::function<int()>& fields,
                           const BareWindow::Steps& steps = {}) {
    double time = 0;
    const std::vector<std::string> statements = statements_of([&] { time = milliseconds_of(work); });
    BareWindow bare(fields());
    if (!steps.opens) bare.show();
    return {time, bare.work(shop.bare(), statements, steps)};
}

QString type_card_number(Shop& shop) {
    const QString number = shop.next_card();
    auto& field = control<QLineEdit>(window("w_card_op"), "sle_1");
    click(field);
    field.selectAll();
    type_text(number);
    return number;
}

/// Leaves the cursor in the field before the hairdresser's commission.
void start_charge(Shop& shop) {
    type_card_number(shop);
    type_text("\n\n\n80\n张");
}

Sample look_up(Shop& shop) {
    const QString number = type_card_number(shop);
    const Sample sample = against_bare_window(shop, press_enter, [] { return fields_of("w_card_op"); });
    require(grid_of("w_card_op", "dw_2").item(1, "kh") == number, "the card on the form");
    require(grid_of("w_card_op", "dw_3").row_count() > 0, "its charges");
    return sample;
}

Sample open_charge(Shop& shop) {
    type_card_number(shop);
    press_enter();
    const Sample sample =
        against_bare_window(shop, press_enter, [] { return fields_of(charge_window); }, {.opens = true});
    window(charge_window).close_window();
    return sample;
}

Sample propose_commissions(Shop& shop) {
    start_charge(shop);
    const Sample sample = against_bare_window(shop, press_enter, [] { return fields_of(charge_window); });
    require(grid_of(charge_window, "dw_1").item(1, "mfstc") == Decimal(16), "a fifth of the price");
    window(charge_window).close_window();
    return sample;
}

/// From the button until the box has come and gone, the window has closed and the lookup sheet shows the new balance.
Sample save(Shop& shop, const QString& window_name, const QString& success) {
    button_of(window_name, "cb_1").set_focus();
    settle();
    const int fields = fields_of(window_name);
    const Sample sample =
        against_bare_window(shop, press_enter, [=] { return fields; }, {.box = success, .closes = true});
    shop.require_box(success);
    return sample;
}

Sample save_charge(Shop& shop) {
    start_charge(shop);
    type_text("\n\n小李\n");
    return save(shop, charge_window, "收费成功");
}

Sample save_top_up(Shop& shop) {
    Shop::open_sheet("m_addmony");
    type_card_number(shop);
    type_text("\n\n500");
    return save(shop, top_up_window, "充值成功");
}

}  // namespace

Actions front_desk_actions() {
    const Target at_once{.factor = 1, .allowance = frame_ms, .growth = little_growth};
    return {
        {"desk: look a card up", at_once, look_up},
        {"desk: open the charge window", at_once, open_charge},
        {"desk: propose the commissions", at_once, propose_commissions},
        {"desk: save a charge", at_once, save_charge},
        {"desk: save a top-up", at_once, save_top_up},
    };
}

}  // namespace perivane::bench
