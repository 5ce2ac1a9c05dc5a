#pragma once

#include <QWidget>
#include <random>

namespace perivane::test {

/// Does to the windows on the screen whatever comes to mind: keys, clicks, odd texts, dragging, closing. It knows
/// nothing of the shop, and prints each move before it makes it.
class RandomHands : public QObject {
public:
    explicit RandomHands(unsigned seed);

    /// Returns when the program has done all that follows from the move, the boxes that it brings included.
    void move();

    /// From 0 to `count` - 1.
    int below(qsizetype count) { return static_cast<int>(random_() % count); }
    bool one_in(int count) { return below(count) == 0; }
    template <class Choices>
    auto any_of(const Choices& choices) {
        return *std::next(std::begin(choices), below(std::ssize(choices)));
    }

private:
    void press_key();
    void type_likely_text();
    void type_odd_text();
    void compose_text();
    void click_control();
    void click_button();
    void click_toolbar_button();
    void click_anywhere();
    void drag();
    void turn_wheel();
    void resize_window();
    void close_window();
    void leave_waiting_menu();

    void click_in(QWidget& widget);
    QPoint point_in(const QWidget& widget);

    std::mt19937 random_;
};

/// Open menus and lists.
void close_popups();

}  // namespace perivane::test
