/*
 * Runs programs beside a test and waits for them by polling, with a limit on the wait.
 */
#include "day/child.h"

#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <csignal>
#include <thread>

namespace perivane::test {
namespace {

constexpr std::chrono::seconds patience(60);
constexpr std::chrono::milliseconds between_looks(20);

}  // namespace

void wait_until(const QString& awaited, const std::function<bool()>& condition) {
    // The condition is looked at before the deadline, so one that holds at the last look still
    // counts.
    for (const QDeadlineTimer deadline(patience); !condition(); std::this_thread::sleep_for(between_looks)) {
        if (deadline.hasExpired()) throw std::runtime_error("waited in vain for " + awaited.toStdString());
    }
}

Child::Child() {
    // Runs in the child before its program starts. The kernel then ends the child even when the
    // test crashes and no destructor runs.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

Child::~Child() {
    terminate();
    waitForFinished();
}

bool Child::is_running() {
    // Lets QProcess notice an end without an event loop; otherwise state() could go on saying
    // Running.
    waitForFinished(0);
    return state() != NotRunning;
}

int Child::wait_for_exit_code() {
    wait_until("the end of " + program(), [this] { return !is_running(); });
    // The exit code means nothing unless the program started and ended by itself.
    if (error() == FailedToStart || exitStatus() == CrashExit)
        throw std::runtime_error((program() + ": " + errorString()).toStdString());
    return exitCode();
}

}  // namespace perivane::test
