/*
 * Runs a handler once after a wait, on a `QTimer` or on a held time that only `pass_time` moves.
 * Each countdown is in a shared list from construction to destruction, and through it `hold_time`
 * and `pass_time` reach them.
 */
#include "runtime/core/countdown.h"

#include <utility>
#include <vector>

#include "runtime/core/script.h"

namespace perivane {
namespace {

using std::chrono::milliseconds;

bool time_is_held = false;
/// Since `hold_time`.
milliseconds held_now{0};
/// Every countdown there is, so that holding and passing time reach those that run.
std::vector<Countdown*> countdowns;

}  // namespace

Countdown::Countdown(std::function<void()> on_end) : on_end_(std::move(on_end)) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { run_out(); });
    countdowns.push_back(this);
}

Countdown::~Countdown() {
    std::erase(countdowns, this);
}

void Countdown::start(milliseconds wait) {
    if (time_is_held) {
        held_end_ = held_now + wait;
    } else {
        timer_.start(wait);
    }
}

void Countdown::stop() {
    timer_.stop();
    held_end_.reset();
}

void Countdown::run_out() {
    run_script(on_end_);
}

bool Countdown::is_active() const {
    return timer_.isActive() || held_end_;
}

void hold_time(bool held) {
    // Stopped before the switch, so no `QTimer` fires into held time and no held end outlasts it.
    for (Countdown* countdown : countdowns) countdown->stop();
    time_is_held = held;
    held_now = milliseconds(0);
}

void pass_time(milliseconds span) {
    const milliseconds until = held_now + span;
    // The list is searched afresh after each handler, which may start or stop other waits. With
    // ends at 100 and 300 and a span of 250 from 0, the first runs; a wait of 50 that it starts
    // ends at 150 and runs too.
    for (;;) {
        Countdown* next = nullptr;
        for (Countdown* countdown : countdowns) {
            if (countdown->held_end_ && *countdown->held_end_ <= until &&
                (!next || *countdown->held_end_ < *next->held_end_)) {
                next = countdown;
            }
        }
        if (!next) break;
        held_now = *next->held_end_;
        // Cleared before the handler runs, so that a restart from within it is kept.
        next->held_end_.reset();
        next->run_out();
    }
    held_now = until;
}

}  // namespace perivane
