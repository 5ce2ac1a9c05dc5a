#pragma once

#include <QString>
#include <csignal>

// How perivane-setup talks with the owner on its terminal.
namespace perivane::setup {

void say(const QString& line);

/// The line that the owner types. Throws a `SetupError` when the input has ended.
QString ask(const QString& question);

/// The same without echo. Should a signal end the program meanwhile, the terminal gets its echo back first.
QString ask_hidden(const QString& question);

/// Holds the signals that end the program from the terminal or the desktop back while it lives, so that what it
/// guards is done whole or not at all.
class SignalsHeldBack {
public:
    SignalsHeldBack();
    ~SignalsHeldBack();
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

private:
    sigset_t usual_{};
};

}  // namespace perivane::setup
