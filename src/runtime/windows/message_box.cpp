#include "runtime/windows/message_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QMessageBox>
#include <future>

#include "runtime/core/script.h"
#include "runtime/windows/desktop.h"
#include "runtime/windows/window_manager_hints.h"

namespace perivane {
namespace {

/// How often long work repaints the windows: often enough to look alive, and rare enough to cost little.
constexpr qint64 repainting_interval_ms = 200;
/// How often the window thread looks whether the work of another thread is done.
constexpr std::chrono::milliseconds waiting_step(10);
/// Since the windows were last painted whole, by `keep_painted` or as an hourglass appeared.
QElapsedTimer since_last_painted;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): of the window thread

/// Keeps the box of a short text wide enough for its title to show.
constexpr int least_text_width = 140;

QMessageBox::Icon to_qt(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::question: return QMessageBox::Question;
        case BoxIcon::exclamation: return QMessageBox::Warning;
        case BoxIcon::stop: return QMessageBox::Critical;
        case BoxIcon::information: break;
    }
    return QMessageBox::Information;
}

int show_box(const QString& title, const QString& text, BoxIcon icon, QMessageBox::StandardButtons buttons,
             QMessageBox::StandardButton preset) {
    const ScriptScope keeps_the_parent_alive;
    QMessageBox box(to_qt(icon), title, text, buttons, Desktop::instance().dialog_parent());
    box.setTextFormat(Qt::PlainText);  // the text may quote what somebody typed
    box.setDefaultButton(preset);
    forbid_minimizing(box);  // a box out of sight would leave the program waiting for an answer that nobody can give
    // On the text's column: a minimum on the label itself would replace the width that a longer text needs.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->setColumnMinimumWidth(grid->columnCount() - 1, least_text_width);

    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = box.exec();
    QApplication::restoreOverrideCursor();
    return answer;
}

}  // namespace

void message_box(const QString& title, const QString& text, BoxIcon icon) {
    show_box(title, text, icon, QMessageBox::Ok, QMessageBox::Ok);
}

bool ask_yes_no(const QString& title, const QString& text, Answer preset) {
    return show_box(title, text, BoxIcon::question, QMessageBox::Yes | QMessageBox::No,
                    preset == Answer::yes ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

Answer ask_yes_no_cancel(const QString& title, const QString& text) {
    const int answer = show_box(title, text, BoxIcon::question,
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    return answer == QMessageBox::Yes ? Answer::yes : answer == QMessageBox::No ? Answer::no : Answer::cancel;
}

Hourglass::Hourglass() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    since_last_painted.start();
}

Hourglass::~Hourglass() {
    QApplication::restoreOverrideCursor();
}

bool repaint_is_due() {
    return !since_last_painted.isValid() || since_last_painted.hasExpired(repainting_interval_ms);
}

void paint_now(QWidget& widget) {
    widget.repaint();
    send_to_display();
}

void keep_painted() {
    if (!repaint_is_due()) return;
    // First what was asked before, such as a closed dialog's withdrawal, so that the repaint covers its place.
    send_to_display();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        // A window's repaint leaves out the children that paint all of their ground, such as the area of the sheets.
        for (QWidget* child : window->findChildren<QWidget*>()) child->update();
        window->repaint();
    }
    send_to_display();
    since_last_painted.start();
}

void keep_painted_while(const std::function<void()>& work) {
    std::future<void> done = std::async(std::launch::async, work);
    while (done.wait_for(waiting_step) != std::future_status::ready) keep_painted();
    done.get();
}

}  // namespace perivane
