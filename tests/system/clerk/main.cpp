// perivane-clerk PASSWORD SEED: logs in as sys in the current shop folder and books money in the real windows until it
// is killed. Before each press of a button it prints the booking, as "kind|card|yuan|uses", and then each box's text.
//
// perivane-clerk PASSWORD SAVE PLAN: makes the save of that name once, with the failing calls' plan made just before
// the press, such as "kill-after 3"; then prints each box's text and ends.
//
// A clerk that the program does not let start prints the box that says why, and ends with the program's exit code.

#include <iostream>
#include <random>

#include "contracts/codes.h"
#include "contracts/libraries.h"
#include "faults/failing_calls.h"
#include "harness/environment.h"
#include "harness/shop_test.h"
#include "runtime/core/clock.h"
#include "runtime/windows/gui_application.h"
#include "system/desk_work.h"

using namespace perivane;
using namespace perivane::test;

namespace {

/// Once nobody listens any more, this ends the program with SIGPIPE.
void say(const QString& line) {
    std::cout << line.simplified().toStdString() << std::endl;
}

void book(const QString& kind, const Card& card, int amount, QWidget& button) {
    say(QString("%1|%2|%3|%4").arg(kind, card.kh).arg(card.counts ? 0 : amount).arg(card.counts ? amount : 0));
    click(button);
}

std::vector<Card> stored_cards() {
    std::vector<Card> cards;
    for (const Values& row : sqlca().select("SELECT kh, kplx FROM card").rows)
        cards.push_back({row[0].text(), row[1].text() == codes::count_card});
    return cards;
}

void serve_customer(std::mt19937& random) {
    const std::vector<Card> cards = stored_cards();
    const int amount = 1 + static_cast<int>(random() % 999);
    const auto wish = random() % 4;
    if (cards.empty() || wish == 0) {
        const Card card{QString::number(cards.size() + 1), random() % 2 == 0};
        return book(codes::opening_deposit, card, amount, enter_new_card(card, amount));
    }

    const Card& card = cards[random() % cards.size()];
    if (wish == 1) return book(codes::top_up, card, amount, enter_top_up(card, amount));
    if (wish == 2) return book("收费", card, amount, enter_card_charge(card, amount));
    book("普通收费", {}, amount, enter_walk_in_charge(amount));
}

int work(int argc, char** argv) {
    use_screen_in_memory();
    const GuiApplication qt(argc, argv);
    load_program();
    const QStringList arguments = QApplication::arguments();

    Dialogs dialogs;
    dialogs.on_unexpected([](QWidget& box) {
        say(dynamic_cast<QMessageBox&>(box).text());
        box.close();
    });

    const bool one_save = arguments.size() > 3;
    if (one_save) set_clock(test_moment());  // so that it books as the tests' own program would
    const auto application = create_object<Application>(application_name);
    application->on_open();
    if (const std::optional<int> refused = application->exit_code()) return *refused;
    type_text("sys\n" + arguments.value(1) + '\n');
    if (one_save) {
        QWidget& button = save_named(arguments[2]).enter();
        failing_calls::make(failing_calls::from_text(arguments[3].toStdString()));
        click(button);
        return 0;
    }
    for (std::mt19937 random(arguments.value(2).toUInt());;) serve_customer(random);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return work(argc, argv);
    } catch (const std::exception& failure) {
        // Said and ended normally, so that the tests do not take it for the kill that they planned.
        say(QString("the clerk failed: ") + failure.what());
        return 1;
    }
}
