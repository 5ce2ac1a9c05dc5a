#include "runtime/windows/sheet_holder.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "runtime/windows/window.h"

namespace perivane {
namespace {

/// Scrolls as little as it takes to show as much as can be shown of what lies from `start` to `end` in the view.
void scroll_to_span(QScrollBar& bar, int start, int end, int view_end) {
    const int overhang = end - view_end;
    bar.setValue(bar.value() + std::clamp(0, std::min(start, overhang), std::max(start, overhang)));
}

}  // namespace

SheetHolder::SheetHolder(Window& sheet, QMdiArea& workspace) : sheet_(sheet) {
    setWidget(&sheet);
    workspace.addSubWindow(this);

    // Both later, when the workspace has finished its own change.
    connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        if (now.testFlag(Qt::WindowMinimized) && !before.testFlag(Qt::WindowMinimized)) sheet_.post_call(on_minimised);
    });
    connect(this, &QMdiSubWindow::aboutToActivate, this, [this] {
        sheet_.post_call([this] {
            if (mdiArea()->currentSubWindow() == this && other_maximised()) bring_forward();
        });
    });
}

void SheetHolder::bring_forward() {
    const bool is_new = isHidden();
    if (QMdiSubWindow* other = other_maximised()) other->showNormal();
    if (isMinimized()) showNormal();
    sheet_.show();
    show();
    raise();
    mdiArea()->setActiveSubWindow(this);
    if (!is_new) scroll_to(*this);
}

QMdiSubWindow* SheetHolder::other_maximised() const {
    for (QMdiSubWindow* other : mdiArea()->subWindowList()) {
        if (other != this && other->isMaximized() && !other->isHidden()) return other;
    }
    return nullptr;
}

void SheetHolder::scroll_to(const QWidget& widget) {
    if (!widget.isVisible()) return;
    const QMdiArea& workspace = *mdiArea();
    const QRect view = workspace.viewport()->rect();
    const QRect place(widget.mapTo(workspace.viewport(), QPoint()), widget.size());
    scroll_to_span(*workspace.horizontalScrollBar(), place.left(), place.right(), view.right());
    scroll_to_span(*workspace.verticalScrollBar(), place.top(), place.bottom(), view.bottom());
}

void SheetHolder::focusInEvent(QFocusEvent* event) {
    QMdiSubWindow::focusInEvent(event);
    sheet_.post_call([this] { pass_focus_on(); });
}

// The title bar learns which of its boxes is under the mouse from moves alone, and forgets it when a box covers the
// mouse. Where the operator answered that box by key, the mouse has not moved since, and the click would go to none.
void SheetHolder::mousePressEvent(QMouseEvent* event) {
    QMouseEvent arrival(QEvent::MouseMove, event->position(), event->scenePosition(), event->globalPosition(),
                        Qt::NoButton, Qt::NoButton, event->modifiers(), event->pointingDevice());
    QMdiSubWindow::mouseMoveEvent(&arrival);
    QMdiSubWindow::mousePressEvent(event);
}

/// The focus comes here by a click on anything that takes no keys, and when the sheet is restored.
void SheetHolder::pass_focus_on() {
    if (!hasFocus() || isMinimized()) return;
    QWidget* former = sheet_.focusWidget();
    if (former && former->isVisible() && former->isEnabled()) {
        former->setFocus(Qt::ActiveWindowFocusReason);
    } else {
        sheet_.focusNextPrevChild(true);
    }
}

}  // namespace perivane
