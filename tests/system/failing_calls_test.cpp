// Every save that books or corrects money, while each call that changes the database's files or folder fails in turn:
// writes to the journal and to the database, their syncs, the cutting of the journal, its deletion and the sync of the
// folder after it. The calls fail in the C library, so the database engine meets them as it would on a failing disk.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <iostream>

#include "contracts/shop_folder.h"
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

/// Another program that writes to the shop's database as this one does: it leaves a token of its own.
void write_as_another_program() {
    const QString writer = QCoreApplication::applicationDirPath() + "/perivane-other-writer";
    const QString statements = "UPDATE xtcs SET csz = csz WHERE csbh = 1; PRAGMA user_version = 7";
    EXPECT_EQ(QProcess::execute(writer, {QFileInfo(shop_folder::database_file).absoluteFilePath(),
                                         shop_folder::database_password.read().value_or(""), statements}),
              0);
}

class AfterTheCommitPoint : public SaveSweep, public testing::WithParamInterface<Save> {
protected:
    AfterTheCommitPoint() : SaveSweep(GetParam()) {}

    /// The number of the last call of the save with nothing wrong that is `call`, from 1.
    int last(const std::string& call) const {
        const auto found = std::find(calls_.rbegin(), calls_.rend(), call);
        EXPECT_NE(found, calls_.rend()) << call;
        return static_cast<int>(calls_.rend() - found);
    }
};

// A failed COMMIT is judged by the token that the file holds afterwards. When another program has written in between,
// the file holds neither the former token nor this save's, and whether the save is stored cannot be told.
TEST_P(AfterTheCommitPoint, AnotherWriterInBetweenLeavesAFailedCommitUntold) {
    // The sync of the database file before the journal goes, and the sync of the folder after it.
    for (const auto& [call, stored] :
         {std::pair{last("fdatasync calvessa.db"), false}, {last("fdatasync db/"), true}}) {
        SCOPED_TRACE(calls_[call - 1]);
        const QPointer button = &save_.enter();
        failing_calls::make({Fault::fail_once, call, EIO, {}, write_as_another_program});
        const QStringList boxes = press(*button);
        failing_calls::make({});

        EXPECT_EQ(expect_whole_books(), stored ? Books::stored_once : Books::as_before);
        EXPECT_TRUE(boxes.size() == 1 && is_box(boxes[0], save_.failure) &&
                    boxes[0].contains("不能确认本次操作是否已经存储，请先查看记录再重做。"))
            << boxes.join('\n').toStdString();
        start_over();
    }
}

// The sync of the folder makes the journal's deletion last. When it fails, it is made once more; when that fails too,
// the save is stored but may not outlast a power cut, and the cashier is told so in place of the success.
TEST_P(AfterTheCommitPoint, AFolderSyncThatFailsTwiceIsNoPlainSuccess) {
    for (const auto& [fault, doubtful] : {std::pair{Fault::fail_once, false}, {Fault::fail_on, true}}) {
        SCOPED_TRACE(doubtful);
        const QPointer button = &save_.enter();
        failing_calls::make({fault, last("fdatasync db/"), EIO});
        const QStringList boxes = press(*button);
        const std::vector<std::string> calls = failing_calls::calls();
        failing_calls::make({});

        EXPECT_EQ(calls.back(), "fsync db/") << "the sync is made once more";
        EXPECT_EQ(expect_whole_books(), Books::stored_once);
        EXPECT_TRUE(boxes.size() == 1 && is_box(boxes[0], doubtful ? stored_in_doubt : save_.success))
            << boxes.join('\n').toStdString();
        start_over();
    }
}

INSTANTIATE_TEST_SUITE_P(Bookings, AfterTheCommitPoint, testing::ValuesIn(bookings()));

}  // namespace
}  // namespace perivane::test
