/*
 * Puts questions on standard output and reads the answers from standard input, a line at a time.
 * For a password it turns the terminal's echo off and gives it back on return, on an exception or
 * on an ending signal. One list of signals serves both the handlers of the hidden question and the
 * mask that `SignalsHeldBack` sets.
 */
#include "setup/terminal.h"

#include <termios.h>
#include <unistd.h>

#include <QScopeGuard>
#include <array>
#include <iostream>

#include "setup/new_shop.h"

namespace perivane::setup {
namespace {

/// The signals that end the program from the terminal or the desktop.
constexpr std::array ending_signals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Global because the handler receives nothing but the signal's number; `ask_hidden` fills it
// before it installs the handler.
termios terminal_as_found{};

/// Gives the terminal its echo back before a signal ends the program at a hidden question.
extern "C" void restore_terminal_and_end(int signal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &terminal_as_found);
    // With the default action back, the raised signal ends the process itself, so the parent sees
    // which signal it was.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void say(const QString& line) {
    std::cout << line.toStdString() << '\n';
}

QString ask(const QString& question) {
    std::cout << question.toStdString() << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer)) throw SetupError("已取消，没有作任何改动。");
    return QString::fromStdString(answer);
}

QString ask_hidden(const QString& question) {
    tcgetattr(STDIN_FILENO, &terminal_as_found);
    termios hidden = terminal_as_found;
    // `ECHONL` still shows the Enter key, so the next output starts on a new line.
    hidden.c_lflag = (hidden.c_lflag & ~ECHO) | ECHONL;

    struct sigaction restoring {};
    restoring.sa_handler = restore_terminal_and_end;
    std::array<struct sigaction, ending_signals.size()> usual_actions{};
    for (std::size_t i = 0; i < ending_signals.size(); ++i) sigaction(ending_signals[i], &restoring, &usual_actions[i]);
    // The handlers are in place before the echo goes; the other order would leave a moment in
    // which a signal ends the program with the echo off.
    tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
    const auto restore = qScopeGuard([&] {
        tcsetattr(STDIN_FILENO, TCSANOW, &terminal_as_found);
        for (std::size_t i = 0; i < ending_signals.size(); ++i)
            sigaction(ending_signals[i], &usual_actions[i], nullptr);
    });
    return ask(question);
}

SignalsHeldBack::SignalsHeldBack() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : ending_signals) sigaddset(&held, signal);
    sigprocmask(SIG_BLOCK, &held, &usual_);
}

SignalsHeldBack::~SignalsHeldBack() {
    // A signal that arrived meanwhile is delivered once the old mask is back.
    sigprocmask(SIG_SETMASK, &usual_, nullptr);
}

}  // namespace perivane::setup
