/*
 * Answers the modal windows that the program opens while their opener still waits for them.
 * Expected boxes and the work for expected dialogs stand in two queues, each served from the
 * front, so they must be queued before the step that opens the window. An event filter on the
 * application notices the window, and a timer hands it to the matching queue. With that queue
 * empty it goes to the fallback, or without one is reported as a failure and closed. Whatever is
 * still queued at verify is a failure too.
 */
#include "harness/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "harness/input.h"
#include "runtime/windows/window.h"

namespace perivane::test {

Dialogs::Dialogs() {
    qApp->installEventFilter(this);
}

Dialogs::~Dialogs() {
    verify();
}

void Dialogs::expect_box(const QString& title, const testing::Matcher<std::string>& text,
                         QMessageBox::StandardButton answer) {
    boxes_.push_back({title, text, answer});
}

void Dialogs::expect_dialog(std::function<void(QWidget&)> work) {
    dialogs_.push_back(std::move(work));
}

void Dialogs::verify() {
    // The queue is emptied as it is taken for the report, so the destructor does not report the
    // same boxes again.
    for (const ExpectedBox& box : std::exchange(boxes_, {})) {
        ADD_FAILURE() << "no box came with the title " << box.title.toStdString() << " and a text that "
                      << testing::DescribeMatcher<std::string>(box.text);
    }
    EXPECT_TRUE(std::exchange(dialogs_, {}).empty()) << "an expected dialog never opened";
}

bool Dialogs::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Show || event->spontaneous() || !widget || !widget->isWindow() || !widget->isModal())
        return false;

    // From a timer, so that the opener is waiting by then and has seen everything that was posted before.
    auto* timer = new QTimer(widget);
    // The timer belongs to the widget, so it does not fire for a dialog that is already destroyed.
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, widget] {
        if (!widget->isVisible()) return;
        auto* box = qobject_cast<QMessageBox*>(widget);
        box ? answer(*box) : work_in(*widget);
    });
    timer->start(0);
    return false;
}

void Dialogs::answer(QMessageBox& box) {
    if (boxes_.empty() && fallback_) return fallback_(box);

    QAbstractButton* button = nullptr;
    if (boxes_.empty()) {
        ADD_FAILURE() << "unexpected box: " << box.windowTitle().toStdString() << " / " << box.text().toStdString();
    } else {
        const ExpectedBox expected = boxes_.front();
        // Taken off before the click, which may bring the next box.
        boxes_.pop_front();
        EXPECT_EQ(box.windowTitle().toStdString(), expected.title.toStdString());
        EXPECT_THAT(box.text().toStdString(), expected.text);
        button = box.button(expected.answer);
        EXPECT_NE(button, nullptr) << "the box lacks the button to be pressed: " << box.text().toStdString();
    }
    (button ? button : box.buttons().last())->click();
}

void Dialogs::work_in(QWidget& dialog) {
    if (dialogs_.empty() && fallback_) return fallback_(dialog);

    // The work may destroy the dialog, so this pointer is asked before the dialog is touched
    // again.
    const QPointer<QWidget> watched(&dialog);
    if (dialogs_.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << dialog.windowTitle().toStdString();
    } else {
        const auto work = std::move(dialogs_.front());
        dialogs_.pop_front();
        settle();
        run_script([&] { work(dialog); });
        if (watched && dialog.isVisible())
            ADD_FAILURE() << "the dialog was left open: " << dialog.windowTitle().toStdString();
    }
    if (!watched || !dialog.isVisible()) return;
    auto* window = dynamic_cast<Window*>(&dialog);
    // Without this the opener of a dialog left open would go on waiting.
    window ? window->close_window() : dialog.close();
}

}  // namespace perivane::test
