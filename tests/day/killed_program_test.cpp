// The installed program is killed in the middle of a top-up, at the calls that change its database, and started again.

#include <QSaveFile>

#include "day/front_desk.h"
#include "system/desk_work.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The program stands behind the library that makes its calls fail, and takes its plan from a file.
class KilledProgram : public FrontDesk {
protected:
    KilledProgram() {
        QProcessEnvironment environment = program().processEnvironment();
        environment.insert("LD_PRELOAD", BUILD_FOLDER "/lib/perivane/libfailing_calls.so");
        environment.insert("PERIVANE_CALL_PLAN", plan_file_);
        // A program built with the address sanitizer wants its runtime loaded first.
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        program().setProcessEnvironment(environment);
    }

    void plan(const QString& text) {
        QSaveFile file(plan_file_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit());
    }

private:
    QString plan_file_ = at_home("plan");
};

TEST_F(KilledProgram, LosesNoTopUpAndLeavesNoneHalfDone) {
    set_up_shop("青丝坊", "杭州", "Tr0ub4dor");
    log_in("sys", "Tr0ub4dor");
    acknowledge();  // that there is no staff yet
    add_staff({{"张师傅", "美发师"}});
    issue({.number = "1001", .type = "打折卡", .holder = "林雅芬", .money = "500", .issuer = "张师傅"});

    // Before anything is written, in the middle of the journal, with all written but the journal still there, and
    // just after the journal has gone, which is the moment the top-up is stored.
    int stored = 0;
    for (const auto& [moment, stores] :
         {std::pair{"kill-before 1", false}, std::pair{"kill-after 12", false},
          std::pair{"kill-before 1 unlink", false}, std::pair{"kill-after 1 unlink", true}}) {
        SCOPED_TRACE(moment);
        if (!program().is_running()) {
            log_in("sys", "Tr0ub4dor");
            wait_for_frame();
        }
        plan(moment);
        EXPECT_THROW(top_up("1001", {"100"}), std::runtime_error) << "the program has not been killed";
        EXPECT_EQ(program().exitStatus(), QProcess::CrashExit);
        plan("none 0");
        stored += stores ? 1 : 0;

        // The program is the first to meet what it has left.
        log_in("sys", "Tr0ub4dor");
        wait_for_frame();
        EXPECT_THAT(rows("PRAGMA integrity_check"), ElementsAre("ok"));
        EXPECT_THAT(rows(cards_that_do_not_add_up), IsEmpty());
        EXPECT_THAT(rows("SELECT count(*), total(je) FROM sfczjl WHERE bz = '充值'"),
                    ElementsAre(QString("%1|%2").arg(stored).arg(100 * stored)));
        EXPECT_EQ(quit(), 0);
    }
}

}  // namespace
}  // namespace perivane::test
