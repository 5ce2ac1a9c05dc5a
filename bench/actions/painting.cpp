// What the drawn buttons and menus must not do.

#include <QTest>

#include "action.h"
#include "harness/front_desk_test.h"
#include "meters.h"

namespace perivane::bench {
namespace {

using namespace test;

struct PaintCounter final : QObject {
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

    double paints = 0;
};

/// The frame with its toolbar, the lookup sheet with its buttons, and every menu.
Sample files_read_by_painting(Shop& /*shop*/) {
    return {reads_of([] {
        main_frame()->grab();
        for (const auto& menu : main_menu()->items()) menu->drop_down()->grab();
    })};
}

Sample paints_under_the_pointer(Shop& /*shop*/) {
    CommandButton& button = button_of("w_card_op", "cb_2");
    const auto move_to = [&](int x) {
        QTest::mouseMove(button.window()->windowHandle(), button.mapTo(button.window(), QPoint(x, 10)));
        settle();
    };
    PaintCounter counter;
    button.installEventFilter(&counter);
    move_to(-10);
    move_to(5);
    require(std::exchange(counter.paints, 0) > 0, "the button to turn hot");
    for (int x = 6; x < button.width(); ++x) move_to(x);
    return {counter.paints};
}

}  // namespace

Actions painting_actions() {
    const Target none{.allowance = 0};
    return {
        {"paint: frame, buttons and menus", none, files_read_by_painting, "file reads"},
        {"paint: move over a hot button", none, paints_under_the_pointer, "repaints"},
    };
}

}  // namespace perivane::bench
