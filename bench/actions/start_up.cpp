// The start and the login, which are timed in the real executable: see probe/probe.cpp.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include "action.h"
#include "contracts/shop_folder.h"
#include "meters.h"

namespace perivane::bench {
namespace {

struct Launch {
    double start_ms;
    double login_ms;
    double resident_mb;
};

Launch launch(const QString& program) {
    const QString build = QCoreApplication::applicationDirPath() + "/../";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt loads a library named qttestability at start when this is set, and the path below points
    // the loader to lib/bench.
    environment.insert("QT_LOAD_TESTABILITY", "1");
    environment.insert("LD_LIBRARY_PATH", build + "lib/bench");
    environment.insert("BENCH_LOGIN_PASSWORD", Shop::sys_password);
    environment.insert("BENCH_DATABASE_PASSWORD", shop_folder::database_password.read().value_or(""));

    QProcess process;
    // Stamped last, so that preparing the environment is not counted.
    environment.insert("BENCH_STARTED", QString::number(QDeadlineTimer::current().deadlineNSecs()));
    process.setProcessEnvironment(environment);
    process.start(build + program, {});
    process.waitForReadyRead();

    // If no output arrives in time, the line is empty and splits into one part, not two, so the
    // check fails and shows the program's errors.
    const QByteArrayList times = process.readLine().trimmed().split(' ');
    require(times.size() == 2, "a frame from " + program + '\n' + process.readAllStandardError());
    // Read while the process still lives, hence before the kill.
    const double resident = resident_megabytes(QString::number(process.processId()));
    process.kill();
    process.waitForFinished();
    return {times[0].toDouble(), times[1].toDouble(), resident};
}

// Each round launches both programs afresh and keeps one figure of each, so the actions share no
// launch.
std::function<Sample(Shop&)> compare(double Launch::*figure) {
    return [figure](Shop& shop) {
        shop.stop();  // a second copy of the program would not start on the shop
        return Sample{launch("bin/perivane").*figure, launch("lib/bench/bare-program").*figure};
    };
}

}  // namespace

Actions start_up_actions() {
    // A start may take 600 ms where the bare program takes 300. The memory has no factor, so its
    // limit is 90 MB whatever the bare program holds.
    return {
        {"start: to the login window", {.factor = 2}, compare(&Launch::start_ms)},
        {"start: from the login to the frame", {.factor = 2}, compare(&Launch::login_ms)},
        {"start: resident after the login", {.allowance = 90}, compare(&Launch::resident_mb), "MB"},
    };
}

}  // namespace perivane::bench
