#pragma once

#include <QString>
#include <QWidget>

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

/// A number from the environment, for running a test by hand at greater length.
int setting(const char* variable, int otherwise);

}  // namespace perivane::test
