#pragma once

#include <QFile>

#include "day/child.h"

namespace perivane::test {

/// A program that runs on a pseudo-terminal, and the person who answers it.
class Terminal {
public:
    Terminal(const QString& program, const QStringList& arguments);

    /// Waits until the cursor stands behind a question that holds `words`, and types a line.
    void answer(const QString& words, const QString& line);
    /// Waits until the cursor stands behind a question that holds `words`.
    void await_question(const QString& words);
    /// Presses Ctrl+C, and waits until the program has gone.
    void interrupt();
    int wait_for_exit_code() { return program_.wait_for_exit_code(); }

    /// All that has appeared, the echo of the answers included.
    QString shown();
    /// Whether what is typed next would be seen.
    bool echoes() const;

private:
    QFile device_;  // the person's end of the terminal
    QByteArray shown_;
    qsizetype answered_ = 0;  // how much of the text stood there at the last answer
    Child program_;
};

}  // namespace perivane::test
