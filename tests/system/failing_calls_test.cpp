// Every save that books or corrects money, while each call that changes the database's files or folder fails in turn:
// writes to the journal and to the database, their syncs, the cutting of the journal, its deletion and the sync of the
// folder after it. The calls fail in the C library, so the database engine meets them as it would on a failing disk.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <iostream>
#include <map>

#include "contracts/shop_folder.h"
#include "faults/failing_calls.h"
#include "system/save_sweep.h"

namespace perivane::test {
namespace {

using failing_calls::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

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
void write_as_another_program(const QString& statements = "UPDATE xtcs SET csz = csz WHERE csbh = 1") {
    const QString writer = QCoreApplication::applicationDirPath() + "/perivane-other-writer";
    EXPECT_EQ(QProcess::execute(writer, {QFileInfo(shop_folder::database_file).absoluteFilePath(),
                                         shop_folder::database_password.read().value_or(""),
                                         statements + "; PRAGMA user_version = 7"}),
              0);
}

/// What another program changes of each save's rows once it is stored, so that reading them back cannot tell whether
/// the save is stored. None of it moves money.
QString changing_what_is_stored(const Save& save) {
    static const std::map<QString, QString> statements{
        {"NewCard", "UPDATE card SET sfytc = '已立即结清' WHERE kh = '300'"},
        {"TopUp", "UPDATE sfczjl SET czrq = '2001-01-01 00:00:00' WHERE bh > 4"},
        {"CardCharge", "UPDATE sfsfgl SET fwxm = '烫发' WHERE bh > 3"},
        {"CountCardCharge", "UPDATE sfsfgl SET fwxm = '烫发' WHERE bh > 3"},
        {"WalkInCharge", "UPDATE sfptsf SET fwxm = '烫发' WHERE bh > 2"},
        {"CorrectedBalance", "UPDATE card SET je = 71 WHERE kh = '1001'"},
        {"CorrectedDeposits", "UPDATE sfczjl SET je = 71 WHERE je = 70"},
        {"CorrectedCardCharges", "UPDATE sfsfgl SET je = 71 WHERE je = 70"},
        {"CorrectedWalkInCharges", "UPDATE sfptsf SET je = 71 WHERE je = 70"},
    };
    return statements.at(save.name);
}

constexpr auto cannot_tell = "不能确认本次操作是否已经存储，请先查看记录再重做。";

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
// the file holds neither the former token nor this save's, and the save reads back what it wrote: here it can tell.
TEST_P(AfterTheCommitPoint, AnotherWriterInBetweenIsToldApartByWhatTheSaveWrote) {
    // The sync of the database file before the journal goes, and the sync of the folder after it.
    for (const auto& [call, stored] :
         {std::pair{last("fdatasync calvessa.db"), false}, {last("fdatasync db/"), true}}) {
        SCOPED_TRACE(calls_[call - 1]);
        const QPointer button = &save_.enter();
        failing_calls::make({Fault::fail_once, call, EIO, {}, [] { write_as_another_program(); }});
        const QStringList boxes = press(*button);
        failing_calls::make({});

        EXPECT_EQ(expect_whole_books(), stored ? Books::stored_once : Books::as_before);
        expect_told_truly_and_retry(button, boxes);
        start_over();
    }
}

// When the other program has changed what the save wrote, nothing tells whether it is stored. The box says so, in a
// box of its own, and no form is left ready to store the same save a second time.
TEST_P(AfterTheCommitPoint, WhatCannotBeToldIsNotOfferedForARetry) {
    const QPointer button = &save_.enter();
    failing_calls::make({Fault::fail_once, last("fdatasync db/"), EIO, {}, [&] {
                             write_as_another_program(changing_what_is_stored(save_));
                         }});
    const QStringList boxes = press(*button);
    failing_calls::make({});

    ASSERT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
    EXPECT_TRUE(boxes[0].startsWith(QString("警告|") + cannot_tell)) << boxes[0].toStdString();
    EXPECT_FALSE(boxes[0].contains("失败")) << boxes[0].toStdString();
    EXPECT_THAT(rows("PRAGMA integrity_check"), ElementsAre("ok"));

    const QStringList told = books();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString name = save_.name;
    if (std::ranges::any_of(bookings(), [&](const Save& booking) { return name == booking.name; })) {
        EXPECT_THAT(rows(save_.proof), ElementsAre(save_.stored)) << "stored once";
        EXPECT_THAT(rows(cards_that_do_not_add_up), IsEmpty());
        // The card issue starts the next card in place of this one.
        if (name != "NewCard") {
            EXPECT_TRUE(!button || !button->isVisible()) << "the booking's window is still open";
        }
    }
    if (name == "TopUp" || name.endsWith("CardCharge")) {
        Window& lookup = window("w_card_op");
        const QString kh = control<Grid>(lookup, "dw_2").item(1, "kh").text();
        for (const auto& [list, table] : {std::pair{"dw_1", "sfczjl"}, {"dw_3", "sfsfgl"}}) {
            EXPECT_EQ(shown_rows(control<Grid>(lookup, list)).size(),
                      rows(QString("SELECT bh FROM %1 WHERE kh = '%2'").arg(table, kh)).size())
                << "the lookup shows the card's records as stored: " << list;
        }
    }
    if (button && button->isVisible()) press(*button);  // whatever it says, it must store nothing more
    EXPECT_EQ(books(), told) << "stored once more";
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

INSTANTIATE_TEST_SUITE_P(Saves, AfterTheCommitPoint, testing::ValuesIn(all_saves()),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace perivane::test
