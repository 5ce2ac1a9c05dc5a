// The program is killed, again and again, while it books money: at moments drawn by chance, and just before and just
// after each call that changes the database's files, in turn. PERIVANE_KILLS sets how often in each shop. A kill
// whose books are wrong tells its shop, its turn and what was drawn for it: the same shop draws the same again, e.g.
//     PERIVANE_KILLS=17 build/bin/system_test --gtest_filter='Shops/Kill.*/3'

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <cmath>
#include <iostream>
#include <random>
#include <thread>

#include "contracts/shop_folder.h"
#include "faults/failing_calls.h"
#include "harness/shop_test.h"
#include "system/desk_work.h"
#include "system/save_sweep.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int shops = 10;
constexpr int kills_in_each_shop = 30;
constexpr int patience_ms = 60'000;
/// Fewer than these tell nothing of where the kills fall.
constexpr int minimum_kills_to_judge = 10;
/// Kills go on until enough of them fell inside a save, up to this many times the kills wanted.
constexpr int most_kills_for_each_wanted = 4;
/// A machine too slow for all the kills makes do with fewer.
constexpr std::chrono::seconds time_for_each_shop(150);

/// In the words of the clerk.
constexpr auto all_bookings = R"(
    SELECT bz, kh, coalesce(je, 0), coalesce(cs, 0) FROM sfczjl
    UNION ALL SELECT '收费', kh, coalesce(je, 0), coalesce(cs, 0) FROM sfsfgl
    UNION ALL SELECT '普通收费', '', je, 0 FROM sfptsf)";

class Kill : public ShopTest, public testing::WithParamInterface<int> {
protected:
    /// The moment is drawn as a share of the length of the save before, so that it falls into a save on any machine.
    /// What was drawn is kept in `drawn`, which the same shop draws again in the same turn.
    void kill_a_clerk_at_work() {
        const std::mt19937::result_type clerk_seed = random_();
        const auto bookings_before = 1 + random_() % 2;
        const double share_of_a_save = static_cast<double>(random_()) / std::mt19937::max();
        drawn = "the clerk's seed " + std::to_string(clerk_seed) + ", " + std::to_string(bookings_before) +
                " booked, then killed " + std::to_string(share_of_a_save) + " of a save into the next";
        SCOPED_TRACE(drawn);

        clerk_.start(QCoreApplication::applicationDirPath() + "/perivane-clerk",
                     {sys_password, QString::number(clerk_seed)}, QProcess::ReadOnly);
        QElapsedTimer since_press;
        qint64 save_ns = 0;
        for (auto bookings = bookings_before; bookings > 0 && listen(); --bookings) {
            since_press.start();
            if (listen()) save_ns = since_press.nsecsElapsed();
        }
        const auto wait = std::chrono::nanoseconds(std::llround(share_of_a_save * static_cast<double>(save_ns)));
        drawn += " (" + std::to_string(wait.count() / 1000) + " µs)";
        if (!HasFailure() && listen()) std::this_thread::sleep_for(wait);

        EXPECT_EQ(clerk_.state(), QProcess::Running);
        clerk_.kill();
        ASSERT_TRUE(clerk_.waitForFinished(patience_ms));
        while (clerk_.canReadLine()) listen();
        if (QFile::exists(shop_folder::database_file + QString("-journal"))) ++torn_saves;
    }

    void expect_sound_books() {
        ASSERT_TRUE(database().connect(shop_folder::database_file, *shop_folder::database_password.read()));
        EXPECT_THAT(rows("PRAGMA integrity_check"), ElementsAre("ok"));
        EXPECT_THAT(rows(cards_that_do_not_add_up), IsEmpty());

        // The booking that was under way may be there or not.
        QStringList stored = rows(all_bookings);
        if (under_way_ && stored.size() > booked_.size()) booked_ << *under_way_;
        under_way_.reset();
        stored.sort();
        booked_.sort();
        EXPECT_EQ(stored, booked_);
    }

    int torn_saves = 0;
    /// For the last kill: the clerk's seed, and the moment.
    std::string drawn;

private:
    /// Takes the clerk's next line: a booking, or the box that confirms it.
    bool listen() {
        while (!clerk_.canReadLine() && clerk_.waitForReadyRead(patience_ms)) {
        }
        const QString line = QString(clerk_.readLine()).trimmed();
        if (!under_way_ && line.count('|') == 3) {
            under_way_ = line;
        } else if (under_way_ && line.contains("成功")) {
            booked_ << *std::exchange(under_way_, std::nullopt);
        } else {
            ADD_FAILURE() << "the clerk said: " << line.toStdString() << '\n'
                          << clerk_.readAll().toStdString() << clerk_.readAllStandardError().toStdString();
        }
        return !HasFailure();
    }

    std::mt19937 random_{static_cast<unsigned>(GetParam())};
    QProcess clerk_;
    QStringList booked_;
    std::optional<QString> under_way_;
};

TEST_P(Kill, LosesNoConfirmedBookingAndLeavesNoneHalfDone) {
    const int wanted = setting("PERIVANE_KILLS", kills_in_each_shop);
    // About half the kills fall inside a save, but on a busy machine far fewer may: the clerk is killed on until a
    // fifth of the kills wanted have, so that the books are seen after kills inside saves on any machine.
    const int torn_wanted = wanted / 5;
    const QDeadlineTimer deadline(time_for_each_shop);
    int kills = 0;
    while ((kills < wanted || torn_saves < torn_wanted) && kills < most_kills_for_each_wanted * wanted &&
           !deadline.hasExpired() && !HasFailure()) {
        ++kills;
        SCOPED_TRACE("kill " + std::to_string(kills));
        kill_a_clerk_at_work();
        SCOPED_TRACE(drawn);
        expect_sound_books();
    }
    std::cout << kills << " kills, " << torn_saves << " of them between a save's first write and its commit\n";
    // A machine too slow for the kills wanted tells nothing of where they fall.
    if (!deadline.hasExpired() && kills >= minimum_kills_to_judge) {
        EXPECT_GE(torn_saves, torn_wanted) << "too few kills fell inside a save";
    }
}

INSTANTIATE_TEST_SUITE_P(Shops, Kill, testing::Range(0, shops));

using SecondCopy = ShopTest;

// Two copies of the program on one shop would both book, and each would misread the other's commits. The lock on the
// shop goes with the process that holds it, so a copy that was killed keeps no shop locked.
TEST_F(SecondCopy, IsRefusedWhileTheFirstWorksAndAKilledOneLocksNothing) {
    const auto start_clerk = [](QProcess& clerk) {
        clerk.start(QCoreApplication::applicationDirPath() + "/perivane-clerk", {sys_password, "1"},
                    QProcess::ReadOnly);
    };
    const auto first_words = [](QProcess& clerk) {
        while (!clerk.canReadLine() && clerk.waitForReadyRead(patience_ms)) {
        }
        return QString(clerk.readLine()).trimmed();
    };

    QProcess first;
    start_clerk(first);
    EXPECT_EQ(first_words(first).count('|'), 3) << "the first copy books";
    QProcess second;
    start_clerk(second);
    EXPECT_EQ(first_words(second), "本店的程序已经在运行，请使用已经打开的窗口。");
    ASSERT_TRUE(second.waitForFinished(patience_ms));
    EXPECT_EQ(second.exitCode(), 1);

    first.kill();
    ASSERT_TRUE(first.waitForFinished(patience_ms));
    QProcess third;
    start_clerk(third);
    EXPECT_EQ(first_words(third).count('|'), 3) << "the shop is free again";
    third.kill();
    ASSERT_TRUE(third.waitForFinished(patience_ms));
}

using failing_calls::Fault;

/// The clerk makes one save, and dies just before one of its calls, or just after the last. Between the end of one call
/// and the start of the next the files do not change, so a kill just after a call leaves what a kill just before the
/// next one does.
class KillAtCall : public SaveSweep, public testing::WithParamInterface<Save> {
protected:
    KillAtCall() : SaveSweep(GetParam()) {}
};

TEST_P(KillAtCall, LeavesTheSaveWholeOrUndoneForTheProgramStartedAgain) {
    const Save& save = GetParam();
    std::vector<failing_calls::Plan> plans{{Fault::kill_after, static_cast<int>(calls_.size())}};
    for (const int call : calls_in_turn()) plans.push_back({Fault::kill_before, call});

    const QDeadlineTimer deadline(time_for_each_shop);
    int undone = 0;
    int whole = 0;
    int kills = 0;
    for (const failing_calls::Plan& plan : plans) {
        if (deadline.hasExpired() || HasFailure()) break;
        ++kills;
        SCOPED_TRACE(failing_calls::to_text(plan) + ": " + calls_[plan.call - 1]);
        start_over(false);
        QProcess clerk;
        clerk.setProcessChannelMode(QProcess::MergedChannels);
        clerk.start(QCoreApplication::applicationDirPath() + "/perivane-clerk",
                    {sys_password, save.name, QString::fromStdString(failing_calls::to_text(plan))});
        ASSERT_TRUE(clerk.waitForFinished(patience_ms));
        EXPECT_EQ(clerk.exitStatus(), QProcess::CrashExit)
            << "the clerk lived, and said: " << clerk.readAll().toStdString();

        log_in();  // the program is the first to meet what the clerk has left
        connect_database();
        const auto books = expect_whole_books();
        if (books == Books::as_before) {
            ++undone;
            EXPECT_EQ(expect_told_truly(press(save.enter())), Books::stored_once) << "made again";
        } else if (books == Books::stored_once) {
            ++whole;
        }
    }
    std::cout << kills << " kills at the " << calls_.size() << " calls: " << undone << " saves undone, " << whole
              << " stored whole\n";
}

INSTANTIATE_TEST_SUITE_P(Saves, KillAtCall, testing::ValuesIn(all_saves()),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace perivane::test
