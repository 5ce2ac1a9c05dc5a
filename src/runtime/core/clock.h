#pragma once

#include "runtime/core/date_time.h"

namespace perivane {

/// The one clock of the program, the database's `now()` included.
DateTime now();
inline QDate today() {
    return now().date();
}

/// Stops the clock at `moment`, for tests; without one it follows the machine again.
void set_clock(std::optional<DateTime> moment);

}  // namespace perivane
