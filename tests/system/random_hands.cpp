/*
 * Plays a clumsy operator: each call of move() draws one action by weight and carries it out on
 * whatever windows are open. Keyboard moves go to the window that holds the focus, while most
 * mouse moves pick a visible part of the window that front() finds. Each move logs itself before
 * it acts, so the output ends with the move that was under way if the program dies. Any event may
 * delete the window it is sent to, which is why windows are held in a QPointer or looked up again
 * between events.
 */
#include "system/random_hands.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QTest>
#include <iostream>

#include "contracts/main_menu.h"
#include "harness/input.h"

namespace perivane::test {
namespace {

// A name that is repeated is drawn more often: Return fills 6 of the 49 places. The list is split
// at spaces, so no name may contain one, and each must be readable by QKeySequence.
const QStringList key_names =
    QString(
        "Return Return Return Return Return Return Tab Tab Tab Shift+Backtab Down Down Down Up Left Right Space Space "
        "Esc Enter PgUp PgDown Home End Backspace Del Ins F1 F2 F4 F6 Alt+Down Shift+Left Shift+End Ctrl+Return "
        "Ctrl+Home Ctrl+End Ctrl+Tab Ctrl+F4 Ctrl+A Ctrl+C Ctrl+V Ctrl+X Ctrl+Z Ctrl+Y Ctrl+Backspace + - *")
        .split(' ');

const QStringList likely_texts{"1001\n\n", "1002\n\n", "1003\n",   "1004\n", "1\n",      "30\n", "200\n", "12.5\n",
                               "\n\n\n\n", "20240301", "19880306", "张\n",   "孙美玲\n", "打\n", "01\n",  "sys\n"};

// clang-format off
const QStringList odd_texts{
    "0", "-1", "-0.005", "2147483647", "-2147483648", "999999999.99", "9223372036854775807", "99999999999999999999999",
    "1e308", "nan", "0x10", "１２３", "1,000", ".", "-", " ", "1-99999999", "3-1,,",
    "00000000", "00010101", "99991231", "20230229", "2024-13-45",
    "'", "\"", "'; DROP TABLE card; --", "%", "_", "\\", "?", ":kh", "%1", "%s%n", "~r~n", "&", "<b>x", "=1+1", "(", "../x",
    "😀", "𠮷", "e\u0301", "\u202eabc", "\u3000", "\u2028", "\ufeff", QString(300, u'长'), QString(60, '9')};
// clang-format on

void note(const QString& move, const QString& detail = {}) {
    // std::endl flushes, so the line is out even if the move then crashes the program. The cut at
    // 40 characters keeps the 300-character text from flooding the log.
    std::cout << (move + ' ' + detail.left(40)).toStdString() << std::endl;
}

QString name_of(const QWidget& widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    return widget.metaObject()->className() + (' ' + (button ? button->text() : widget.objectName()));
}

/// The window that the operator is looking at: a list, a box, a sheet with its title bar, or a window of its own.
QWidget& front() {
    // A popup comes before a modal box because it takes the input even when a box has opened it.
    for (QWidget* above : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
        if (above) return *above;
    }
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && !dynamic_cast<Window*>(active)) return *active;
    // Reached when nothing is active, or when the active window is one of the desktop's own. With
    // none in use the last in the list serves, so at least one window must exist.
    Window* window = Desktop::instance().in_use();
    if (!window) window = Desktop::instance().windows().back();
    return window->is_sheet() ? *window->parentWidget() : *window;
}

/// Those that show, or else the window itself.
template <class Widget>
QWidgetList parts_of(QWidget& window) {
    QWidgetList parts;
    for (Widget* part : window.findChildren<Widget*>()) {
        // Drops children that are top-level windows themselves, and parts that are hidden or
        // clipped away entirely. The result is never empty, so callers can draw from it without a
        // check.
        if (part->window() == window.window() && !part->visibleRegion().isEmpty()) parts << part;
    }
    return parts.isEmpty() ? QWidgetList{&window} : parts;
}

/// What the desktop does for a click, or for the keyboard when the window that had it is gone.
void activate(QWidget& widget) {
    QWidget* top = widget.window();
    const QWidget* modal = QApplication::activeModalWidget();
    // An open popup keeps the input, and a modal box blocks every window but itself, so neither is
    // disturbed.
    if (top->windowType() == Qt::Popup || (modal && modal != top)) return;
    if (top->isMinimized()) top->showNormal();
    top->windowHandle()->requestActivate();
}

/// Not by `press`, which would go on to release the modifiers in a window that the key has deleted.
void strike(QKeyCombination keys) {
    settle();
    // Keys that stand for a character lie below Qt::Key_Escape. The others, such as Return or the
    // arrows, are sent with empty text.
    const char character = keys.key() < Qt::Key_Escape ? QTest::keyToAscii(keys.key()) : '\0';
    const QString text = character ? QString(QChar(character)) : QString();
    for (const bool down : {true, false}) {
        // Looked up for the press and again for the release, since the press may close the window
        // or move the focus.
        if (QWindow* window = QGuiApplication::focusWindow())
            QTest::simulateEvent(window, down, keys.key(), keys.keyboardModifiers(), text, false);
    }
}

}  // namespace

void close_popups() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

RandomHands::RandomHands(unsigned seed) : random_(seed) {
    // A menu run by exec() keeps move() from returning. The signal comes from inside that nested
    // event loop, just before it would sleep, so the menu can be answered from there.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &RandomHands::leave_waiting_menu);
}

void RandomHands::move() {
    // The weights add up to 100, so the search below always finds a move. A draw of 30 becomes 2
    // after press_key and -16 after type_likely_text, which is then made.
    constexpr struct {
        int weight;
        void (RandomHands::*make)();
    } moves[] = {
        {28, &RandomHands::press_key},           {18, &RandomHands::type_likely_text}, {9, &RandomHands::type_odd_text},
        {1, &RandomHands::compose_text},         {17, &RandomHands::click_control},    {10, &RandomHands::click_button},
        {7, &RandomHands::click_toolbar_button}, {3, &RandomHands::click_anywhere},    {2, &RandomHands::drag},
        {2, &RandomHands::turn_wheel},           {1, &RandomHands::resize_window},     {2, &RandomHands::close_window},
    };

    // Without a focus window, keys would reach nothing.
    if (!QGuiApplication::focusWindow()) activate(front());
    int percent = below(100);
    (this->*std::ranges::find_if(moves, [&](const auto& move) { return (percent -= move.weight) < 0; })->make)();
    settle();
}

void RandomHands::press_key() {
    const QString key = one_in(12) ? QString("Alt+") + QChar('A' + below(26)) : any_of(key_names);
    note("press", key);
    strike(QKeySequence(key)[0]);
}

void RandomHands::type_likely_text() {
    const QString text = any_of(likely_texts);
    note("type", QString(text).replace('\n', "⏎"));
    // A key may end the program, or leave no window with the keyboard.
    for (const QChar character : text) {
        if (QGuiApplication::focusWindow()) type_text(character);
    }
}

void RandomHands::type_odd_text() {
    const QString text = any_of(odd_texts);
    note("paste", text);
    // The text stays on the clipboard, so a later Ctrl+V from press_key may paste it again
    // elsewhere.
    QApplication::clipboard()->setText(text);
    strike(Qt::CTRL | Qt::Key_V);
}

void RandomHands::compose_text() {
    note("compose");
    compose("zhang");
    // Half the time nothing is typed after the composition, and the next move meets whatever state
    // it left.
    if (one_in(2)) type_text("张");
}

void RandomHands::click_control() {
    click_in(*any_of(parts_of<QWidget>(front())));
}

void RandomHands::click_button() {
    click_in(*any_of(parts_of<QAbstractButton>(front())));
}

void RandomHands::click_toolbar_button() {
    // Does nothing, and logs nothing, when there is no main frame.
    if (Frame* frame = main_frame()) click_in(*any_of(parts_of<QAbstractButton>(frame->toolbar())));
}

/// Also on a window behind a box.
void RandomHands::click_anywhere() {
    Frame* frame = main_frame();
    click_in(frame && one_in(2) ? static_cast<QWidget&>(frame->menu_bar()) : *any_of(Desktop::instance().windows()));
}

void RandomHands::click_in(QWidget& widget) {
    if (!widget.isVisible()) return;
    const QPointer<QWindow> window = widget.window()->windowHandle();
    const QPoint point = point_in(widget);
    // Of twelve draws, 0 is a right click, 1 and 2 are double clicks, and the other nine are
    // single clicks.
    const int manner = below(12);
    note(manner == 0  ? "right-click"
         : manner < 3 ? "double-click"
                      : "click",
         QString("%1,%2 %3").arg(point.x()).arg(point.y()).arg(name_of(widget)));

    activate(widget);
    QTest::mouseMove(window, point);
    // Activating or moving may already have deleted the window, and the widget with it, so
    // `widget` is not touched from here on.
    if (!window) return;
    if (manner == 0) return QTest::mouseClick(window, Qt::RightButton, {}, point);
    manner < 3 ? QTest::mouseDClick(window, Qt::LeftButton, {}, point)
               : QTest::mouseClick(window, Qt::LeftButton, {}, point);
}

void RandomHands::drag() {
    const QWidget& widget = *any_of(parts_of<QWidget>(front()));
    const QPointer<QWindow> window = widget.window()->windowHandle();
    const QPoint from = point_in(widget);
    // Both points are relative to the same top-level window, because parts_of returns only parts
    // of the window that front() lies in.
    const QPoint to = point_in(front());
    note("drag", name_of(widget));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    if (window) QTest::mouseMove(window, to);
    if (window) QTest::mouseRelease(window, Qt::LeftButton, {}, to);
}

void RandomHands::turn_wheel() {
    QWidget& widget = *any_of(parts_of<QWidget>(front()));
    const QPoint point = widget.rect().center();
    // From -1200 to 1200 in steps of 120, one notch of a common wheel. A draw of 3 gives -840,
    // seven notches; a draw of 10 gives an event with no turn.
    const QPoint turn(0, 120 * (below(21) - 10));
    note("wheel", name_of(widget));
    QWheelEvent wheel(point, widget.mapToGlobal(point), {}, turn, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

void RandomHands::resize_window() {
    QWidget& window = main_frame() && one_in(4) ? *main_frame() : front();
    note("resize", window.windowTitle());
    const int manner = below(4);
    // A window without the matching button falls through to the plain resize, as do draws 2 and 3.
    if (manner == 0 && window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) return window.showMinimized();
    if (manner == 1 && window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) return window.showMaximized();
    window.showNormal();
    // Drawn in a statement of its own: C++ leaves the order of evaluating arguments open, and two
    // draws in one call could swap width and height between compilers.
    const int width = below(1366);
    window.resize(width, below(768));
}

/// Mostly the one in front; else any, the frame included, even while a box is waiting.
void RandomHands::close_window() {
    // A sheet from the desktop's list is closed through the QMdiSubWindow around it. A sheet that
    // comes from front() is that subwindow already.
    QWidget& window = one_in(2) ? front() : *any_of(Desktop::instance().windows());
    note("close", window.windowTitle());
    (qobject_cast<QMdiSubWindow*>(window.parentWidget()) ? *window.parentWidget() : window).close();
}

/// Some of Qt's own menus hold up the move that has opened them until they close.
void RandomHands::leave_waiting_menu() {
    const QPointer menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    // Zero to five steps down, so Return may also come with no entry chosen. close_popups then
    // ends a menu that is still open.
    for (int steps = below(6); steps > 0; --steps) QTest::keyClick(menu, Qt::Key_Down);
    // Only a press, as the menu may be gone before a release could reach it.
    QTest::keyPress(menu, Qt::Key_Return);
    close_popups();
}

/// In its top-level window. The rows of a list are at its top, so points there are more likely.
QPoint RandomHands::point_in(const QWidget& widget) {
    // The added 1 keeps the bound above zero for a widget without size, and lets a point fall just
    // past the edge.
    const int x = below(widget.width() + 1);
    // In a widget 400 high, half the points fall within 0 to 80 and the rest anywhere from 0 to
    // 400.
    const int y = below((one_in(2) ? std::min(widget.height(), 80) : widget.height()) + 1);
    return widget.mapTo(widget.window(), QPoint(x, y));
}

}  // namespace perivane::test
