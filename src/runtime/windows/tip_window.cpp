#include "runtime/windows/tip_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "runtime/drawing/units.h"

namespace perivane {
namespace {

/// From the pointer's hot spot to below its arrow.
constexpr QPoint clear_of_pointer(0, 20);

}  // namespace

TipWindow::TipWindow(TipShape shape)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    card_.shape = shape;
}

bool TipWindow::add_tool(QWidget& control, int id, const QString& text, int flags) {
    if (find_tool(control, id)) return false;
    tools_.push_back({&control, id, text, flags, control.rect()});
    control.installEventFilter(this);
    if (flags & ttf_subclass) control.setMouseTracking(true);
    return true;
}

void TipWindow::remove_tool(const QWidget& control, int id) {
    const Tool* removed = find_tool(control, id);
    if (removed == current_) turn_to(nullptr);
    tools_.remove_if([removed](const Tool& tool) { return &tool == removed; });
}

void TipWindow::set_tool_text(const QWidget& control, int id, const QString& text) {
    if (Tool* tool = find_tool(control, id)) tool->text = text;
    refresh();
}

void TipWindow::set_tool_area(const QWidget& control, int id, const QRect& area) {
    if (Tool* tool = find_tool(control, id)) tool->area = area;
    refresh();
}

void TipWindow::relay_move(const QWidget& control, QPoint position) {
    if (is_tracking()) return;
    const auto hit = std::ranges::find_if(tools_, [&](const Tool& tool) {
        return tool.control == &control && !(tool.flags & ttf_track) && tool.area.contains(position);
    });
    const Tool* tool = hit == tools_.end() ? nullptr : &*hit;
    const bool still_waiting = timer_.is_active() && !isVisible();
    if (tool == current_ && !still_waiting) return;

    turn_to(tool);
    pointer_ = control.mapToGlobal(position);
    if (tool) timer_.start(rest_time);
}

void TipWindow::relay_press() {
    if (!is_tracking()) turn_to(current_);
}

void TipWindow::track(const QWidget& control, int id, bool active) {
    const Tool* tool = find_tool(control, id);
    if (!tool || !(tool->flags & ttf_track)) return;
    if (active) {
        turn_to(tool);
        show_tip();
    } else if (tool == current_) {
        turn_to(nullptr);
    }
}

void TipWindow::set_track_position(QPoint position) {
    track_position_ = position;
    refresh();
}

void TipWindow::set_font(const QFont& font) {
    card_.font = font;
    refresh();
}

void TipWindow::set_max_width(int width) {
    card_.max_width = width;
    refresh();
}

void TipWindow::set_title(TipIcon icon, const QString& title) {
    card_.icon = icon;
    card_.title = title;
    refresh();
}

void TipWindow::set_back_colour(const QColor& colour) {
    card_.back_colour = colour;
    refresh();
}

bool TipWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool is_current = current_ && current_->control == watched;
    switch (event->type()) {
        case QEvent::MouseMove:
            if (std::ranges::any_of(tools_,
                                    [&](const Tool& t) { return t.control == watched && t.flags & ttf_subclass; })) {
                relay_move(static_cast<QWidget&>(*watched), static_cast<QMouseEvent*>(event)->pos());
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::WindowDeactivate: relay_press(); break;
        case QEvent::Leave:
            if (is_current && !is_tracking()) turn_to(nullptr);
            break;
        case QEvent::Hide:
            if (is_current) turn_to(nullptr);
            break;
        default: break;
    }
    return false;
}

void TipWindow::run_out() {
    const bool due = !isVisible() && current_->control && current_->control->isActiveWindow();
    if (!due) return turn_to(current_);
    timer_.start(reading_time);
    show_tip();
}

void TipWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    card_.paint(painter);
}

TipWindow::Tool* TipWindow::find_tool(const QWidget& control, int id) {
    const auto found =
        std::ranges::find_if(tools_, [&](const Tool& tool) { return tool.control == &control && tool.id == id; });
    return found == tools_.end() ? nullptr : &*found;
}

void TipWindow::turn_to(const Tool* tool) {
    timer_.stop();
    hide();
    current_ = tool;
}

void TipWindow::show_tip() {
    if (!current_->control || current_->text.isEmpty()) return turn_to(current_);
    card_.text = current_->text;
    card_.direction = current_->flags & ttf_rtlreading ? Qt::RightToLeft : Qt::LeftToRight;

    QRect place(anchor() - card_.hot_spot(), card_.size());
    if (current_->flags & ttf_centertip && card_.shape == TipShape::plain) place.translate(-place.width() / 2, 0);
    if (!is_tracking() || !(current_->flags & ttf_absolute)) {
        place = moved_into(place, current_->control->screen()->availableGeometry());
    }
    setGeometry(place);
    setMask(card_.region());
    setAccessibleName(card_.text);
    update();
    show();
}

void TipWindow::refresh() {
    if (isVisible() || is_tracking()) show_tip();
}

QPoint TipWindow::anchor() const {
    if (is_tracking()) return track_position_;
    if (!(current_->flags & ttf_centertip)) return pointer_ + clear_of_pointer;
    return current_->control->mapToGlobal(QPoint(current_->area.center().x(), current_->area.bottom() + 1));
}

}  // namespace perivane
