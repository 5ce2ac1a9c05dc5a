#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace perivane {

/// The picture beside a box's text.
enum class BoxIcon { information, question, exclamation, stop };
/// The button that closed a question.
enum class Answer { yes = 1, no = 2, cancel = 3 };

/// Shows a text with an OK button and waits until the operator has closed it.
void message_box(const QString& title, const QString& text, BoxIcon icon = BoxIcon::information);

/// Asks with the buttons Yes and No. Escape answers No.
bool ask_yes_no(const QString& title, const QString& text, Answer preset = Answer::yes);

/// Asks with the buttons Yes, No and Cancel. Escape answers Cancel.
Answer ask_yes_no_cancel(const QString& title, const QString& text);

/// Shows the hourglass for as long as it lives, except while a box waits for the operator. Before the work that it
/// stands for holds the window thread, the hourglass and what is waiting to be painted reach the screen; the
/// operator's input waits until the work is done.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Q_DISABLE_COPY_MOVE(Hourglass)
};

/// Long work under an hourglass calls this between its pieces. At most five times a second, it repaints the program's
/// windows whole, so that what a closed dialog or another program's window uncovered does not stay stale. It runs no
/// events: nothing that the operator does, and no script, comes between the pieces.
void keep_painted();
/// Runs `work`, a long step that cannot be cut into pieces, on a thread of its own, and meanwhile keeps the windows
/// painted as `keep_painted` does, running no events either. `work` must touch no widget and nothing that painting
/// reads. What it throws is thrown here.
void keep_painted_while(const std::function<void()>& work);
/// Whether `keep_painted` would paint now, for work that has to make ready what it shows.
bool repaint_is_due();
/// Paints `widget` on the screen at once, and nothing else, without running events.
void paint_now(QWidget& widget);

}  // namespace perivane
