#pragma once

#include <gmock/gmock.h>

#include <QMessageBox>
#include <deque>
#include <functional>

namespace perivane::test {

/// Stands in for the operator at everything modal. Each box is checked by title and text before it is answered, in the
/// order in which it was expected. One that was not expected fails the test, and so does one that never comes.
class Dialogs : public QObject {
public:
    Dialogs();
    ~Dialogs() override;

    /// `text` is the whole text or a matcher, such as `testing::StartsWith("充值失败")`.
    void expect_box(const QString& title, const testing::Matcher<std::string>& text,
                    QMessageBox::StandardButton answer = QMessageBox::Ok);
    /// The next modal window that is no message box: `work` runs while its opener waits, and has to close it.
    void expect_dialog(std::function<void(QWidget& dialog)> work);
    /// Takes over everything modal that was not expected, instead of failing.
    void on_unexpected(std::function<void(QWidget& dialog)> work) { fallback_ = std::move(work); }

    /// Fails when something that was expected has not come yet.
    void verify();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ExpectedBox {
        QString title;
        testing::Matcher<std::string> text;
        QMessageBox::StandardButton answer;
    };

    void answer(QMessageBox& box);
    void work_in(QWidget& dialog);

    std::deque<ExpectedBox> boxes_;
    std::deque<std::function<void(QWidget&)>> dialogs_;
    std::function<void(QWidget&)> fallback_;
};

}  // namespace perivane::test
