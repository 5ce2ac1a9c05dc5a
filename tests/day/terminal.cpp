/*
 * Plays the person at a pseudo-terminal: the program gets the other end as its input and output,
 * while this end collects what it prints and sends the answers. Each answer marks how far the text
 * had come, so a later wait looks only at what is newer.
 */
#include "day/terminal.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>

#include <cstdlib>

namespace perivane::test {

Terminal::Terminal(const QString& program, const QStringList& arguments) {
    // Non-blocking, so that reading returns at once when the program has printed nothing.
    const int handle = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0 || grantpt(handle) != 0 || unlockpt(handle) != 0) throw std::runtime_error("there is no terminal");
    device_.open(handle, QFile::ReadWrite | QFile::Unbuffered, QFile::AutoCloseHandle);

    const QString other_end = ptsname(handle);
    program_.setStandardInputFile(other_end);
    program_.setStandardOutputFile(other_end);
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.start(program, arguments);
}

void Terminal::answer(const QString& words, const QString& line) {
    await_question(words);
    // Marked before the line is sent, so its echo counts as new text.
    answered_ = shown().size();
    device_.write(line.toUtf8() + '\n');
}

void Terminal::await_question(const QString& words) {
    // After the answer "yes", the new text may be "yes", a line break and "Password: "; only that
    // last line counts.
    wait_until("the question " + words, [&] { return shown().mid(answered_).section('\n', -1).contains(words); });
}

void Terminal::interrupt() {
    // The terminal is not the program's controlling one, so the key would raise nothing by itself.
    ::kill(static_cast<pid_t>(program_.processId()), SIGINT);
    wait_until("the end of the program", [this] { return !program_.is_running(); });
}

QString Terminal::shown() {
    return shown_ += device_.readAll();
}

bool Terminal::echoes() const {
    termios modes{};
    return tcgetattr(device_.handle(), &modes) == 0 && (modes.c_lflag & ECHO) != 0;
}

}  // namespace perivane::test
