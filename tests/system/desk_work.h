#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <ostream>
#include <vector>

// The four ways in which money is booked. Each opens its window, fills it in, and returns the button that stores it.
namespace perivane::test {

/// A count card is topped up and charged in uses, any other in yuan.
struct Card {
    QString kh;
    bool counts = false;
};

QWidget& enter_new_card(const Card& card, int amount);
QWidget& enter_top_up(const Card& card, int amount);
QWidget& enter_card_charge(const Card& card, int amount);
QWidget& enter_walk_in_charge(int amount);

/// A box's title, and the start of its text.
struct Box {
    const char* title;
    const char* text;
};

/// Told in place of a save's success when the disk has failed after the save was stored, and once more after that.
inline constexpr Box stored_in_doubt{"警告", "本次操作已经存储，请不要重做。"};

/// A save that books money or corrects what was booked, made in its window as the front desk makes it.
struct Save {
    const char* name;
    /// Fills a window in and returns the button that saves.
    QWidget& (*enter)();
    /// Gives `stored` once the save has been made exactly once.
    const char* proof;
    const char* stored;
    Box success;
    Box failure;
    /// Its statements, unless the tests of its own window make each of them fail.
    QStringList writes;
    /// Whether it keeps every balance at its deposits less its charges. A correction of records changes one side only.
    bool keeps_books_balanced = true;
};

inline void PrintTo(const Save& save, std::ostream* out) {
    *out << save.name;
}

/// Issuing a card, a top-up, a charge on either kind of card and a walk-in charge.
const std::vector<Save>& bookings();
/// The corrections of card maintenance and of walk-in maintenance.
const std::vector<Save>& corrections();
/// Both.
std::vector<Save> all_saves();
/// By name. Throws when there is none.
const Save& save_named(const QString& name);

/// The cards whose money or uses differ from their deposits less their charges, or that were issued other than once.
constexpr auto cards_that_do_not_add_up = R"(
    SELECT kh FROM (SELECT kh, je, cs, 1 AS issued FROM card
                    UNION ALL SELECT kh, -je, -cs, -(bz = '发卡') FROM sfczjl
                    UNION ALL SELECT kh, je, cs, 0 FROM sfsfgl)
    GROUP BY kh HAVING total(je) <> 0 OR total(cs) <> 0 OR total(issued) <> 0)";

/// A number from the environment, for running a test by hand at greater length.
int setting(const char* variable, int otherwise);

}  // namespace perivane::test
