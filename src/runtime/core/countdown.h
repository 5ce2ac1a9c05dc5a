#pragma once

#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

namespace perivane {

/// A wait of the program, such as a tip's rest before it shows: one shot, and starting it again starts it anew.
///
/// It runs on Qt's timers, unless a test holds the program's time (`hold_time`): then it runs out only when
/// `pass_time` moves the held time past its end, so that a test can tell "not yet" from "never" without waiting.
class Countdown {
public:
    explicit Countdown(std::function<void()> on_end);
    ~Countdown();
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;

    void start(std::chrono::milliseconds wait);
    void stop();
    bool is_active() const;

private:
    friend void pass_time(std::chrono::milliseconds span);

    /// Runs the handler as every entry from Qt is run: an exception from it ends the handler, not the program.
    void run_out();

    std::function<void()> on_end_;
    QTimer timer_;
    std::optional<std::chrono::milliseconds> held_end_;  // on the held time, while it is held
};

/// For tests: stops the program's waits from running on the machine's time, or lets them run on it again. Either way
/// the waits that were running are stopped.
void hold_time(bool held);
/// Moves the held time on by `span`, and runs out every wait that ends on the way, the earliest first; a wait that
/// one of them starts runs on from that moment.
void pass_time(std::chrono::milliseconds span);

}  // namespace perivane
