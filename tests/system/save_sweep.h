#pragma once

#include <QPointer>

#include "harness/front_desk_test.h"
#include "system/desk_work.h"

namespace perivane::test {

/// One save, made again and again in the sample shop, each time from the same start. Before the sweep it is made once
/// with nothing wrong, which shows what the books are like when it has been stored once.
class SaveSweep : public FrontDeskTest {
protected:
    enum class Books { as_before, stored_once };

    explicit SaveSweep(const Save& save);

    /// Ends the program, puts the shop back as it was before the save, and logs in again. Unless it logs in, the test's
    /// own connection stays closed, so that the program is the first to meet what is left in the shop.
    void start_over(bool logging_in = true);
    void connect_database();
    /// Presses the button, and returns each box that it brought as "title|text".
    QStringList press(QWidget& button);

    /// Checks that the books are either as before or as after one save, and add up. Returns which it was, or nothing
    /// when the books are neither.
    std::optional<Books> expect_whole_books();
    /// And that the boxes told which.
    std::optional<Books> expect_told_truly(const QStringList& boxes);
    /// That too; and after a failure, presses the button again, which must store the save once. Counts the outcomes.
    void expect_told_truly_and_retry(const QPointer<QWidget>& button, const QStringList& boxes);
    int told_failed() const { return told_failed_; }
    int told_stored() const { return told_stored_; }
    /// "N saves told as failed and stored once by the retry, M stored and told so"
    std::string outcomes() const;

    /// The calls to make fail in turn, counted from 1: from the last, at which the save is stored, back to the first.
    /// Under the sanitizers, which make each save several times as slow, the journal's first writes are thinned out.
    std::vector<int> calls_in_turn() const;

    const Save& save_;
    /// The write-class calls of a save with nothing wrong.
    std::vector<std::string> calls_;

private:
    int told_failed_ = 0;
    int told_stored_ = 0;
    QString kept_;
    QStringList before_ = books();
    QStringList after_;
};

/// "title|text" matches the box.
bool is_box(const QString& shown, const Box& box);

}  // namespace perivane::test
