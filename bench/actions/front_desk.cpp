// The daily work at the desk, each time with another card. Each is compared with a bare Qt window that has the same
// fields, runs the plainest statements that read and store the same, and shows the same box.

#include "action.h"
#include "bare_window.h"
#include "contracts/codes.h"
#include "harness/front_desk_test.h"
#include "meters.h"
#include "runtime/core/clock.h"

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

std::string quoted(const QString& text) {
    return "'" + QString(text).replace("'", "''").toStdString() + "'";
}

/// The card's fields, as the lookup sheet and the charge window show them.
std::string card_fields(const QString& number) {
    return "SELECT kh, xm, sr, lxdh, sfzh, je, cs, kplx, jkrq FROM card WHERE kh = " + quoted(number);
}

/// What the lookup sheet shows of a card: its fields, and its deposits and charges, the latest first.
std::vector<std::string> card_floor(const QString& number) {
    return {card_fields(number),
            "SELECT czrq, je, cs, bz FROM sfczjl WHERE kh = " + quoted(number) + " ORDER BY czrq DESC",
            "SELECT sfrq, fwxm, je, cs, mfstc, mfzltc, mfsmz, mfzlmz, sfytc FROM sfsfgl WHERE kh = " + quoted(number) +
                " ORDER BY sfrq DESC"};
}

/// Stores a booking and moves the card's balance by `change`, in one transaction, and then shows the card again.
std::vector<std::string> booking_floor(const QString& number, const std::string& booking, const QString& change) {
    std::vector<std::string> statements{
        "BEGIN", booking, "UPDATE card SET je = je + " + change.toStdString() + " WHERE kh = " + quoted(number),
        "COMMIT"};
    std::ranges::move(card_floor(number), std::back_inserter(statements));
    return statements;
}

/// A booking's date, as the program stores it.
std::string booking_date() {
    return quoted(today().toString("yyyy-MM-dd 00:00:00"));
}

/// Times `work`, and then a bare window of `fields` fields that runs the `floor`'s statements.
Sample against_bare_window(Shop& shop, const std::function<void()>& work, const std::function<int()>& fields,
                           const std::vector<std::string>& floor, const BareWindow::Steps& steps = {}) {
    const double time = milliseconds_of(work);
    BareWindow bare(fields());
    if (!steps.opens) bare.show();
    return {time, bare.work(shop.bare(), floor, steps)};
}

QString type_card_number(Shop& shop) {
    const QString number = shop.next_card();
    auto& field = control<QLineEdit>(window("w_card_op"), "sle_1");
    click(field);
    field.selectAll();
    type_text(number);
    return number;
}

/// Leaves the cursor in the field before the hairdresser's commission. Returns the card's number.
QString start_charge(Shop& shop) {
    const QString number = type_card_number(shop);
    type_text("\n\n\n80\n张");
    return number;
}

Sample look_up(Shop& shop) {
    const QString number = type_card_number(shop);
    const Sample sample = against_bare_window(
        shop, press_enter, [] { return fields_of("w_card_op"); }, card_floor(number));
    require(grid_of("w_card_op", "dw_2").item(1, "kh") == number, "the card on the form");
    require(grid_of("w_card_op", "dw_3").row_count() > 0, "its charges");
    return sample;
}

Sample open_charge(Shop& shop) {
    const QString number = type_card_number(shop);
    press_enter();
    const Sample sample = against_bare_window(shop, press_enter, [] { return fields_of(charge_window); },
                                              {card_fields(number)}, {.opens = true});
    window(charge_window).close_window();
    return sample;
}

/// The hairdressers to choose from, and the commissions of the service's latest charge, from which those of this one
/// follow.
Sample propose_commissions(Shop& shop) {
    start_charge(shop);
    const QString service = grid_of(charge_window, "dw_1").item(1, "fwxm").text();
    const std::vector<std::string> floor{"SELECT rrxm FROM dravenngzyy WHERE gzzl = " + quoted(codes::hairdresser),
                                         "SELECT mfstc, mfzltc, je FROM sfsfgl WHERE fwxm = " + quoted(service) +
                                             " AND je > 0 ORDER BY bh DESC LIMIT 1"};
    const Sample sample = against_bare_window(
        shop, press_enter, [] { return fields_of(charge_window); }, floor);
    require(grid_of(charge_window, "dw_1").item(1, "mfstc") == Decimal(16), "a fifth of the price");
    window(charge_window).close_window();
    return sample;
}

/// From the button until the box has come and gone, the window has closed and the lookup sheet shows the new balance.
Sample save(Shop& shop, const QString& window_name, const std::vector<std::string>& floor, const QString& success) {
    button_of(window_name, "cb_1").set_focus();
    settle();
    const int fields = fields_of(window_name);
    const Sample sample =
        against_bare_window(shop, press_enter, [=] { return fields; }, floor, {.box = success, .closes = true});
    shop.require_box(success);
    return sample;
}

Sample save_charge(Shop& shop) {
    const QString number = start_charge(shop);
    type_text("\n\n小李\n");
    const Grid& charge = grid_of(charge_window, "dw_1");
    const auto text = [&](const char* column) { return quoted(charge.item(1, column).text()); };
    const auto money = [&](const char* column) { return charge.item(1, column).decimal().to_string().toStdString(); };
    const QString amount = charge.item(1, "je").decimal().to_string();
    const std::string booking =
        "INSERT INTO sfsfgl (kh, sfrq, fwxm, je, mfstc, mfzltc, mfsmz, mfzlmz, sfytc) VALUES (" + quoted(number) +
        ", " + booking_date() + ", " + text("fwxm") + ", " + amount.toStdString() + ", " + money("mfstc") + ", " +
        money("mfzltc") + ", " + text("mfsmz") + ", " + text("mfzlmz") + ", " + text("sfytc") + ")";
    return save(shop, charge_window, booking_floor(number, booking, QString("-(%1)").arg(amount)), "收费成功");
}

Sample save_top_up(Shop& shop) {
    Shop::open_sheet("m_addmony");
    const QString number = type_card_number(shop);
    type_text("\n\n500");
    const std::string booking = "INSERT INTO sfczjl (kh, czrq, je, cs, bz) VALUES (" + quoted(number) + ", " +
                                booking_date() + ", 500, 0, " + quoted(codes::top_up) + ")";
    return save(shop, top_up_window, booking_floor(number, booking, "500"), "充值成功");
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
