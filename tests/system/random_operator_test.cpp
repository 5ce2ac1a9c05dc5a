// An operator who does anything at any moment, in every window, while now and then a call that changes the database's
// files fails. To try more than the few seeds here:
//     PERIVANE_SEED=77 PERIVANE_MOVES=20000 build/bin/system_test --gtest_filter='*RandomOperator*'

#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QSettings>
#include <iostream>

#include "contracts/function_menus.h"
#include "faults/failing_calls.h"
#include "harness/sample_shop.h"
#include "harness/shop_test.h"
#include "system/auditor.h"
#include "system/desk_work.h"
#include "system/random_hands.h"

namespace perivane::test {
namespace {

constexpr int moves_in_each_window = 60;
constexpr int moves_in_a_box = 2;
constexpr int tours = 2;
/// A machine too slow for all the moves makes do with fewer.
constexpr std::chrono::seconds time_for_the_tours(120);
/// A move that takes longer is a hang, and SIGALRM ends the test.
constexpr unsigned seconds_for_a_move = 60;
/// More than these for one move, and the operator is caught in them.
constexpr int most_boxes_in_a_row = 500;
/// Now and then, one of the next calls that change the database's files fails, once or until the move has ended.
constexpr int moves_to_a_failing_call = 3;
constexpr int calls_of_a_large_save = 50;

/// What the operator can choose from the menus, and then every other window, be it one that nothing opens.
QStringList destinations() {
    QStringList items;
    QStringList windows = Registry::instance().names().filter(QRegularExpression("^w_"));
    for (const char* met_on_the_way : {"w_zc", "w_gkl", "w_main"}) windows.removeAll(met_on_the_way);
    for (const FunctionMenu& menu : function_menus()) {
        for (const FunctionItem& item : menu.items) {
            items << item.name;
            windows.removeAll(item.sheet);
        }
    }
    return items + windows;
}

class RandomOperator : public ShopTest, public testing::WithParamInterface<int> {
protected:
    RandomOperator() {
        // The file dialog remembers its state, and an export goes by way of temporary files.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::currentPath());
        qputenv("TMPDIR", QFile::encodeName(QDir::currentPath()));
        on_unexpected([this](QWidget& dialog) { deal_with(dialog); });
    }

    ~RandomOperator() override {
        alarm(0);
        qputenv("TMPDIR", QFile::encodeName(temporary_folder_));
    }

    void work() {
        const QStringList all = destinations();
        moves_left_ = setting("PERIVANE_MOVES", tours * static_cast<int>(all.size()) * moves_in_each_window);
        if (!qEnvironmentVariableIsSet("PERIVANE_MOVES")) deadline_.setRemainingTime(time_for_the_tours);

        for (QStringList to_visit; goes_on();) {
            if (to_visit.isEmpty()) to_visit = all;
            get_in();
            go_to(to_visit.takeAt(hands_.below(to_visit.size())));
            for (int move = 0; move < moves_in_each_window && goes_on() && is_running(); ++move) make_move();
        }
        std::cout << auditor_.bookings() << " deposits and charges, " << moves_left_ << " moves left, " << failed_calls_
                  << " calls failed\n";
    }

private:
    Transaction& sample_books() {
        sql(sample_shop);
        return database();
    }

    bool goes_on() const { return moves_left_ > 0 && !deadline_.hasExpired() && !HasFailure(); }
    static bool is_running() { return !Desktop::instance().windows().empty(); }

    void make_move() {
        alarm(seconds_for_a_move);
        --moves_left_;
        // A refused text holds the cursor, and chance alone would take long to undo it.
        const bool had_box = !QApplication::activeModalWidget() && std::exchange(boxes_in_a_row_, 0) > 0;
        plan_a_failing_call();
        had_box&& QGuiApplication::focusWindow() && hands_.one_in(2) ? press(Qt::Key_Escape) : hands_.move();
        heal();
        auditor_.look();
    }

    /// The plan lasts until its call has come, through any number of moves.
    void plan_a_failing_call() {
        if (planned_ || !hands_.one_in(moves_to_a_failing_call)) return;
        using failing_calls::Fault;
        failing_calls::make({hands_.one_in(2) ? Fault::fail_once : Fault::fail_on,
                             1 + hands_.below(calls_of_a_large_save), hands_.one_in(2) ? EIO : ENOSPC});
        planned_ = true;
    }

    /// Once the failing call has come, the disk is sound again before the books are looked at.
    void heal() {
        if (planned_ && failing_calls::struck()) forget_the_failing_call();
    }

    void forget_the_failing_call() {
        failed_calls_ += failing_calls::struck() ? 1 : 0;
        failing_calls::make({});
        planned_ = false;
    }

    /// Starts the program when it has ended, fumbles at the login window, and then gets in as sys.
    void get_in() {
        if (main_frame() && main_frame()->menu().item("m_dravenn").visible()) return;
        stop();
        start();
        for (int move = hands_.below(moves_in_each_window); move > 0 && find_window("w_zc"); --move) make_move();
        stop();
        forget_the_failing_call();
        sql(QString("REPLACE INTO XT_ZYMD (ZYBH, PASS) VALUES ('sys', '%1')").arg(sys_password));
        log_in();
    }

    void go_to(const QString& destination) {
        std::cout << "--- " << destination.toStdString() << std::endl;
        close_popups();
        if (!main_frame()) return;
        if (destination.startsWith("m_")) {
            main_frame()->menu().item(destination).post_clicked();
        } else {
            open_window(destination);
        }
        settle();
    }

    void deal_with(QWidget& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) return name_file(*files);

        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box) std::cout << "[" << box->text().simplified().left(60).toStdString() << "]" << std::endl;
        heal();
        auditor_.look(box);
        if (++boxes_in_a_row_ > most_boxes_in_a_row) qFatal("the boxes do not end");

        // Its opener is waiting, so the dialog lives until this returns.
        for (int move = box ? hands_.below(moves_in_a_box + 1) : moves_in_each_window;
             move > 0 && goes_on() && dialog.isVisible(); --move)
            make_move();
        if (dialog.isVisible()) dismiss(dialog);
    }

    /// No random key may reach this dialog, in which files anywhere can be renamed and deleted.
    void name_file(QFileDialog& dialog) {
        if (hands_.one_in(3)) return dialog.reject();
        dialog.setDirectory(QDir::current());
        control<QLineEdit>(dialog, "fileNameEdit").setText(QDir::current().filePath(hands_.one_in(2) ? "a" : "账.1"));
        static_cast<QDialog&>(dialog).accept();
    }

    void dismiss(QWidget& dialog) {
        close_popups();
        if (const auto* box = qobject_cast<QMessageBox*>(&dialog)) return hands_.any_of(box->buttons())->click();
        auto& window = dynamic_cast<Window&>(dialog);
        while (!window.close_window()) {
        }
    }

    QString temporary_folder_ = QDir::tempPath();
    RandomHands hands_{static_cast<unsigned>(GetParam())};
    Auditor auditor_{sample_books()};
    int moves_left_ = 0;
    int boxes_in_a_row_ = 0;
    int failed_calls_ = 0;
    bool planned_ = false;
    QDeadlineTimer deadline_ = QDeadlineTimer::Forever;
};

TEST_P(RandomOperator, BreaksNeitherTheProgramNorTheBooks) {
    work();
    EXPECT_THAT(rows("PRAGMA integrity_check"), testing::ElementsAre("ok"));
}

std::vector<int> seeds() {
    if (qEnvironmentVariableIsSet("PERIVANE_SEED")) return {setting("PERIVANE_SEED", 0)};
    return {1, 2, 3, 4};
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomOperator, testing::ValuesIn(seeds()));

}  // namespace
}  // namespace perivane::test
