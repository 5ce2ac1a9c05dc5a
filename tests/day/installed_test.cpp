/*
 * Drives the installed program from outside, as its user would. The constructor installs the build
 * into a temporary home, moves the tree and prepares the environment that the child process gets
 * at its start. A test then starts the program, waits for windows by title, sends keys through the
 * desktop and reads the results from the database. An input method has to be chosen before the
 * program starts, since a running process keeps the environment it was given.
 */
#include "day/installed_test.h"

#include <QDateTime>

#include "contracts/shop_folder.h"
#include "harness/shop_test.h"
#include "harness/tools.h"

namespace perivane::test {
InstalledTest::InstalledTest() {
    output_of(CMAKE_PROGRAM, {"--install", BUILD_FOLDER, "--prefix", at_home("unpacked")});
    // After the move, a path fixed at installation leads nowhere, and the new one holds a space
    // and Chinese characters.
    QDir().rename(at_home("unpacked"), installed({}));
    shop_.mkpath(".");

    // The time zone whose clocks show twelve now.
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    QProcessEnvironment environment = desktop_.environment();
    // POSIX counts offsets west of Greenwich as positive: at 15 UTC this gives NOON3, and 15 - 3 =
    // 12; at 0 UTC it gives NOON-12, and 0 + 12 = 12.
    environment.insert("TZ", QString("NOON%1").arg(utc.time().hour() - 12));
    // Noon there falls on the same date as in UTC, since the shift never crosses midnight.
    today_ = utc.date();

    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::MergedChannels);
    program_.setWorkingDirectory(shop_.path());
}

void InstalledTest::TearDown() {
    if (!HasFailure()) return;
    const QDir folder(BUILD_FOLDER "/day");
    // The name of a parameterised test holds a slash, which would lead into another folder.
    const QString name = QString(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '-');
    const QString picture = folder.filePath(name) + ".png";
    if (folder.mkpath(".") && desktop_.screenshot().save(picture))
        std::cerr << "The screen: " << picture.toStdString() << '\n';
    std::cerr << (program_.is_running() ? "The program runs" : "The program does not run") << ", and has printed:\n"
              << program_.readAll().toStdString();
}

QString InstalledTest::installed(const QString& name) const {
    return QDir(at_home("前台 程序")).filePath(name);
}

Terminal InstalledTest::start_setup() const {
    return {installed("bin/perivane-setup"), {shop_.path()}};
}

void InstalledTest::start_program() {
    program_.start(installed("bin/perivane"), {});
    program_.waitForStarted();
}

bool InstalledTest::use_input_method(InputMethod method) {
    if (!desktop_.start(method)) return false;
    QProcessEnvironment environment = desktop_.environment();
    // The desktop's environment knows nothing of the shifted zone, so it is carried over; other
    // variables that a test has added to the program's are dropped here.
    environment.insert("TZ", program_.processEnvironment().value("TZ"));
#ifdef __SANITIZE_ADDRESS__
    // Debian's Fcitx 5 plug-in for Qt leaves its calls to the input method allocated at the end, reported by
    // LeakSanitizer without the plug-in in their stacks. The program's own leaks fail the days of the other two.
    if (method == InputMethod::fcitx5)
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
#endif
    program_.setProcessEnvironment(environment);
    return true;
}

QStringList InstalledTest::loaded_libraries(const QString& folder) const {
    QStringList files;
    for (const QString& line : output_of("cat", {QString("/proc/%1/maps").arg(program_.processId())}).split('\n')) {
        // The path comes last in a line of the map, and its first slash begins it.
        if (line.contains('/' + folder + '/')) files << line.mid(line.indexOf('/'));
    }
    // A library is mapped in several segments, each with a line of its own.
    files.removeDuplicates();
    return files;
}

QStringList InstalledTest::rows(const QString& select) const {
    const Profile settings = Profile::read(shop_.filePath(shop_folder::settings_file)).value();
    Transaction database;
    EXPECT_TRUE(database.connect(shop_.filePath(shop_folder::database_file),
                                 shop_folder::database_password.in(settings).value()));
    return stored_rows(database, select);
}

void InstalledTest::wait_for(const QString& title) {
    wait_until("the window " + title, [&] {
        // Without this, a program that has ended would be waited for in vain.
        if (!program_.is_running()) throw std::runtime_error("the program has ended before " + title.toStdString());
        return desktop_.keyboard_is_with(title);
    });
}

void InstalledTest::enter(const QStringList& texts) {
    for (const QString& text : texts) {
        type(text);
        press({"Return"});
    }
}

}  // namespace perivane::test
