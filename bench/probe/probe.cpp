// Qt loads this library into any program that is started with QT_LOAD_TESTABILITY, so the program that is timed is the
// one that a shop runs. It waits for the login window, logs in, confirms every box and waits for the frame. Then it
// prints the milliseconds that the start and the login took, each up to its last painting.

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QTimer>
#include <iostream>

namespace {

/// A program that gets no event for so long has done what it had to do.
constexpr std::chrono::milliseconds quiet_time(60);

/// On a clock that all processes share.
qint64 nanoseconds() {
    return QDeadlineTimer::current().deadlineNSecs();
}

template <class Class>
Class* visible_widget(const QString& name = {}) {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        auto* found = window->findChild<Class*>(name);
        if (found && found->isVisible()) return found;
    }
    return nullptr;
}

class Probe final : public QObject {
public:
    Probe() : QObject(qApp) {
        QApplication::setCursorFlashTime(0);
        qApp->installEventFilter(this);
        startTimer(quiet_time);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        busy_ |= event->type() != QEvent::Timer;
        if (event->type() != QEvent::Paint) return false;

        if (!std::exchange(painting_, true)) QTimer::singleShot(0, this, [this] { note_painted(); });
        if (auto* box = qobject_cast<QMessageBox*>(watched)) QTimer::singleShot(0, box, &QMessageBox::accept);
        return false;
    }

    void note_painted() {
        painting_ = false;
        painted_ = nanoseconds();
    }

    void timerEvent(QTimerEvent* /*event*/) override {
        if (std::exchange(busy_, false) || painted_ < begun_) return;
        const double taken = static_cast<double>(painted_ - begun_) / 1e6;
        if (auto* password = visible_widget<QLineEdit>("sle_2")) {
            if (password->hasFocus()) return log_in(*password);
            start_ms_ = taken;
            fill_in(*password);
        } else if (visible_widget<QMdiArea>()) {
            std::cout << start_ms_ << ' ' << taken << std::endl;
        }
    }

    static void fill_in(QLineEdit& password) {
        visible_widget<QLineEdit>("sle_1")->setText("sys");
        password.setFocus();
        password.setText(qEnvironmentVariable("BENCH_LOGIN_PASSWORD"));
    }

    void log_in(QLineEdit& password) {
        begun_ = nanoseconds();
        QApplication::postEvent(&password, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}));
    }

    qint64 begun_ = qgetenv("BENCH_STARTED").toLongLong();  // the start, and later the login
    qint64 painted_ = 0;
    double start_ms_ = 0;
    bool busy_ = false;
    bool painting_ = false;
};

}  // namespace

extern "C" void qt_testability_init() {
    new Probe;
}
