#pragma once

#include <QMessageBox>

#include "runtime/database/transaction.h"

namespace perivane::test {

/// Watches the books from outside while anything at all is done to the program, and fails the test when money is booked
/// without a word, twice, or without the card following. Show it every box, and let it look between the moves.
class Auditor {
public:
    explicit Auditor(Transaction& database) : database_(database) {}

    /// `shown` is the box that has just come up, if any.
    void look(const QMessageBox* shown = nullptr);
    std::int64_t bookings() const { return last_.bookings; }

private:
    struct Figures {
        std::int64_t bookings;  ///< deposits and charges ever made
        double money_gap;       ///< what the cards hold beyond their deposits less their charges
        double uses_gap;
    };

    Figures read();

    Transaction& database_;
    Figures last_ = read();
    bool asked_to_save_ = false;
};

}  // namespace perivane::test
