/*
 * Answers with the stopped moment if one is set, else with the machine's local time.
 */
#include "runtime/core/clock.h"

#include <QDateTime>

namespace perivane {
namespace {

std::optional<DateTime> stopped_at;

}  // namespace

DateTime now() {
    if (stopped_at) return *stopped_at;
    // One reading, so midnight cannot fall between date and time.
    const QDateTime moment = QDateTime::currentDateTime();
    return {moment.date(), moment.time()};
}

void set_clock(std::optional<DateTime> moment) {
    stopped_at = moment;
}

}  // namespace perivane
