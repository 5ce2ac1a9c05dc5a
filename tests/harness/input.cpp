/*
 * Turns what an operator does into Qt key, mouse and input method events. Mouse actions first
 * bring the window forward, scroll the target into view and check that nothing covers it; keys go
 * to whichever window has the focus at that moment. The event loop is run before and after, so
 * that each action meets the state which the previous one left.
 */
#include "harness/input.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "contracts/main_menu.h"

namespace perivane::test {
namespace {

/// What a window manager does when the active window goes away.
void keep_a_window_active() {
    // If the focused window is gone or hidden, the desktop's dialog parent is asked to take over.
    // Without this, later keys would find no window after a dialog closes.
    const QWindow* active = QGuiApplication::focusWindow();
    const QWidget* front = Desktop::instance().dialog_parent();
    if ((!active || !active->isVisible()) && front && front->isVisible()) front->windowHandle()->requestActivate();
}

// Settles before looking, so a window that has just opened or closed is taken into account. A null
// result has already failed the test, and callers just skip the key.
QWindow* key_window() {
    settle();
    QWindow* window = QGuiApplication::focusWindow();
    EXPECT_NE(window, nullptr) << "no window has the keyboard";
    return window;
}

void scroll_workspace_to(QWidget& widget, QPoint point) {
    auto* workspace = widget.window()->findChild<QMdiArea*>();
    // Widgets outside the workspace, and windows of their own, need no scrolling.
    if (!workspace || widget.isWindow() || !workspace->isAncestorOf(&widget)) return;
    const QRect view = workspace->viewport()->rect();
    const QPoint at = widget.mapTo(workspace->viewport(), point);
    // Moves the bar by the distance that the point lies outside the view. With a last visible
    // pixel of 799, a point at 850 scrolls by 51, one at -20 by -20, and one at 300 not at all.
    const auto scroll = [](QScrollBar* bar, int to, int last) {
        bar->setValue(bar->value() + to - std::clamp(to, 0, last));
    };
    scroll(workspace->horizontalScrollBar(), at.x(), view.right());
    scroll(workspace->verticalScrollBar(), at.y(), view.bottom());
}

/// The point in the widget's top-level window, which is brought to the front.
std::optional<QPoint> aim_at(QWidget& widget, QPoint point) {
    settle();
    QWidget* top = widget.window();
    if (top->windowType() != Qt::Popup && !top->isActiveWindow()) top->activateWindow();
    scroll_workspace_to(widget, point);
    settle();

    // Mapped after scrolling and settling, since both can move the widget.
    const QPoint at = widget.mapTo(top, point);
    // childAt gives null where no child lies, which means the top-level window itself is hit. A
    // hit on a descendant of the widget counts as a hit on the widget.
    const QWidget* hit = top->childAt(at) ? top->childAt(at) : top;
    if (widget.isVisible() && (hit == &widget || widget.isAncestorOf(hit))) return at;
    ADD_FAILURE() << "cannot click " << widget.objectName().toStdString() << ": it is hidden or covered";
    return std::nullopt;
}

}  // namespace

void settle() {
    // A few turns, since one event posts the next: a click, its script, the closing of a window, a new active window.
    for (int turn = 0; turn < 4; ++turn) {
        QApplication::processEvents();
        keep_a_window_active();
    }
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QWindow* window = key_window()) QTest::keyClick(window, key, modifiers);
    settle();
}

void type_text(const QString& text) {
    for (const char32_t character : text.toUcs4()) {
        // Looked up anew for each character, because an Enter or Tab in the text may open or close
        // a window. In "sys\nsecret\n" the part after the first Enter goes wherever the focus is
        // by then.
        QWindow* window = key_window();
        if (!window) return;
        if (character == '\n' || character == '\t') {
            QTest::keyClick(window, character == '\n' ? Qt::Key_Return : Qt::Key_Tab);
        } else if (character < 0x80) {
            // Characters below 0x80 exist as keys; those above are committed whole to the focus
            // object, even where they need two UTF-16 units.
            QTest::keyClick(window, static_cast<char>(character));
        } else if (QObject* receiver = QGuiApplication::focusObject()) {
            QInputMethodEvent commit;
            commit.setCommitString(QString::fromUcs4(&character, 1));
            QApplication::sendEvent(receiver, &commit);
        }
    }
    settle();
}

void compose(const QString& preedit) {
    QInputMethodEvent event(preedit, {});
    if (key_window()) QApplication::sendEvent(QGuiApplication::focusObject(), &event);
}

void click(QWidget& widget, std::optional<QPoint> point) {
    // Without a point the centre is taken. When the target is covered, aim_at has recorded the
    // failure and no event is sent.
    if (const auto at = aim_at(widget, point.value_or(widget.rect().center()))) {
        QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, {}, *at);
    }
    settle();
}

void double_click(QWidget& widget, QPoint point) {
    if (const auto at = aim_at(widget, point))
        QTest::mouseDClick(widget.window()->windowHandle(), Qt::LeftButton, {}, *at);
    settle();
}

void click_cell(Grid& grid, int row, const QString& object) {
    settle();
    // Has to come before the rectangle is read, as scrolling changes where the cell lies. The
    // rectangle is in viewport coordinates, so the click goes to the viewport and not to the grid.
    grid.bring_into_view(row, object);
    const QRect cell = grid.object_rect(row, object);
    ASSERT_FALSE(cell.isEmpty()) << "the grid does not show " << object.toStdString() << " in row " << row;
    click(*grid.viewport(), cell.center());
}

void click_toolbar(const QString& text) {
    for (QToolButton* button : main_frame()->toolbar().buttons()) {
        if (button->text() == text) return click(*button);
    }
    ADD_FAILURE() << "the toolbar has no button " << text.toStdString();
}

void choose_menu(const QString& item_name) {
    MenuItem& item = main_menu()->item(item_name);
    MenuItem& menu = *item.parent();
    ASSERT_TRUE(item.visible() && menu.visible()) << "the menu does not show " << item_name.toStdString();
    QMenuBar& bar = main_frame()->menu_bar();
    // This click settles before returning, so the drop-down is on screen when the next line aims
    // at the item in it.
    click(bar, bar.actionGeometry(&menu.action()).center());
    click(*menu.drop_down(), menu.drop_down()->actionGeometry(&item.action()).center());
}

}  // namespace perivane::test
