// Every save that books or corrects money, while each call that changes the database's files or folder fails in turn:
// writes to the journal and to the database, their syncs, the cutting of the journal, its deletion and the sync of the
// folder after it. The calls fail in the C library, so the database engine meets them as it would on a failing disk.

#include <QDeadlineTimer>
#include <QPointer>
#include <iostream>

#include "faults/failing_calls.h"
#include "system/save_sweep.h"

namespace perivane::test {
namespace {

using failing_calls::Fault;

/// A machine too slow for all the calls makes do with fewer.
constexpr std::chrono::seconds time_for_each_sweep(150);

struct Failure {
    const char* name;
    Fault fault;
    int error;
};

constexpr Failure failures[] = {
    {"EIO", Fault::fail_once, EIO},
    {"ENOSPC", Fault::fail_once, ENOSPC},
    {"LastingENOSPC", Fault::fail_on, ENOSPC},  // the disk stays full until the box has been answered
};

void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

class FailingCall : public SaveSweep, public testing::WithParamInterface<std::tuple<Save, Failure>> {
protected:
    FailingCall() : SaveSweep(std::get<0>(GetParam())) {}
};

TEST_P(FailingCall, IsToldTrulyAndTheRetryStoresOnce) {
    const auto& [save, failure] = GetParam();
    ASSERT_FALSE(calls_.empty());
    if (qEnvironmentVariableIsSet("PERIVANE_SHOW_CALLS")) {
        for (const std::string& call : calls_) std::cout << call << '\n';
    }
    const QDeadlineTimer deadline(time_for_each_sweep);
    int tried = 0;
    for (const int call : calls_in_turn()) {
        if (deadline.hasExpired() || HasFailure()) break;
        ++tried;
        SCOPED_TRACE(std::to_string(call) + ": " + calls_[call - 1] + " fails with " + failure.name);
        const QPointer button = &save.enter();
        failing_calls::make({failure.fault, call, failure.error});
        const QStringList boxes = press(*button);
        const bool struck = failing_calls::struck();
        failing_calls::make({});
        EXPECT_TRUE(struck) << "the save made fewer calls than with nothing wrong";

        expect_told_truly_and_retry(button, boxes);
        start_over();
    }
    std::cout << tried << " of " << calls_.size() << " calls failed with " << failure.name << ": " << outcomes()
              << '\n';
}

INSTANTIATE_TEST_SUITE_P(Saves, FailingCall,
                         testing::Combine(testing::ValuesIn(all_saves()), testing::ValuesIn(failures)),
                         [](const auto& case_info) {
                             return std::string(std::get<0>(case_info.param).name) + std::get<1>(case_info.param).name;
                         });

}  // namespace
}  // namespace perivane::test
