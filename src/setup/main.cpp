// perivane-setup FOLDER [--name SHOP] [--city CITY]: makes a shop folder, asking on a terminal for what it was not
// given.

#include <termios.h>
#include <unistd.h>

#include <csignal>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <array>
#include <iostream>

#include "contracts/codes.h"
#include "contracts/shop_folder.h"
#include "runtime/core/password.h"
#include "setup/new_shop.h"

using namespace perivane;

namespace {

void say(const QString& line) {
    std::cout << line.toStdString() << '\n';
}

QString ask(const QString& question) {
    std::cout << question.toStdString() << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer)) throw setup::SetupError("已取消，没有作任何改动。");
    return QString::fromStdString(answer);
}

/// The signals that end the program from the terminal or the desktop.
constexpr std::array ending_signals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

termios terminal_as_found{};

/// Gives the terminal its echo back before a signal ends the program at a hidden question.
extern "C" void restore_terminal_and_end(int signal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &terminal_as_found);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

QString ask_hidden(const QString& question) {
    tcgetattr(STDIN_FILENO, &terminal_as_found);
    termios hidden = terminal_as_found;
    hidden.c_lflag = (hidden.c_lflag & ~ECHO) | ECHONL;

    struct sigaction restoring {};
    restoring.sa_handler = restore_terminal_and_end;
    std::array<struct sigaction, ending_signals.size()> usual_actions{};
    for (std::size_t i = 0; i < ending_signals.size(); ++i) sigaction(ending_signals[i], &restoring, &usual_actions[i]);
    tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
    const auto restore = qScopeGuard([&] {
        tcsetattr(STDIN_FILENO, TCSANOW, &terminal_as_found);
        for (std::size_t i = 0; i < ending_signals.size(); ++i)
            sigaction(ending_signals[i], &usual_actions[i], nullptr);
    });
    return ask(question);
}

/// Holds the ending signals back while it lives, so that a shop is made whole or not at all.
class SignalsHeldBack {
public:
    SignalsHeldBack() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : ending_signals) sigaddset(&held, signal);
        sigprocmask(SIG_BLOCK, &held, &usual_);
    }
    ~SignalsHeldBack() { sigprocmask(SIG_SETMASK, &usual_, nullptr); }
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

private:
    sigset_t usual_{};
};

QString ask_initial_password() {
    while (true) {
        QString password = ask_hidden(QString("管理员 sys 的口令（1 至 %1 个字符）：").arg(codes::password_length));
        if (password.isEmpty() || password.size() > codes::password_length) {
            say(QString("口令须为 1 至 %1 个字符，请重新输入。").arg(codes::password_length));
            continue;
        }
        if (ask_hidden("请再输入一次：") == password) return password;
        say("两次输入的口令不一致。");
    }
}

void set_up(const QString& folder, const QCommandLineParser& options) {
    const bool asks = isatty(STDIN_FILENO) != 0 && !setup::has_database(folder);
    const auto given_or_asked = [&](const QString& option, const QString& question) {
        return options.isSet(option) || !asks ? options.value(option) : ask(question).trimmed();
    };
    const bool asks_password = asks && !setup::has_settings(folder);
    const setup::NewShop shop{
        .name = given_or_asked("name", "店铺名称："),
        .city = given_or_asked("city", "所在地市："),
        .initial_password = asks_password ? ask_initial_password() : random_password(codes::password_length)};

    const SignalsHeldBack whole_or_nothing;
    setup::create_shop(folder, shop);

    say("店铺已建好：" + QDir(folder).absolutePath());
    say(asks_password ? "请用编号 sys 和刚才输入的口令登录。"
                      : "请用编号 sys 登录，口令是文件 " + QDir(folder).absoluteFilePath(shop_folder::settings_file) +
                            " 中的 initial_password。");
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Makes a Perivane shop folder: the database and its settings file.");
    options.addHelpOption();
    options.addPositionalArgument("FOLDER", "The shop folder.");
    options.addOption({"name", "The shop's name.", "SHOP"});
    options.addOption({"city", "The shop's city.", "CITY"});
    options.process(application);
    if (options.positionalArguments().size() != 1) options.showHelp(2);

    try {
        set_up(options.positionalArguments().first(), options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
