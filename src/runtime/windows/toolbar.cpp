#include "runtime/windows/toolbar.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

#include "runtime/drawing/colours.h"
#include "runtime/drawing/pictures.h"
#include "runtime/windows/window.h"

namespace perivane {
namespace {

constexpr int margin = 3;
constexpr int gap = 11;
constexpr int room_beside_text = 14;

}  // namespace

Toolbar::Toolbar(MenuItem& menu, QWidget* parent) : QWidget(parent), menu_(menu) {
    menu.on_toolbar_changed = [this] { arrange(); };
    arrange();
}

void Toolbar::set_look(const Look& look) {
    look_ = look;
    arrange();
}

void Toolbar::toggle_keyboard() {
    if (isAncestorOf(QApplication::focusWidget())) {
        QApplication::focusWidget()->clearFocus();
        if (!focus_lender_) return;
        focus_lender_->activateWindow();
        focus_lender_->setFocus(Qt::MenuBarFocusReason);
    } else if (const std::vector<QToolButton*> stops = keyboard_stops(); !stops.empty()) {
        focus_lender_ = QApplication::focusWidget();
        activateWindow();
        stops.front()->setFocus(Qt::MenuBarFocusReason);
    }
}

std::vector<QToolButton*> Toolbar::keyboard_stops() const {
    std::vector<QToolButton*> stops;
    for (QToolButton* button : shown_) {
        const auto entry = std::ranges::find(buttons_, button, &decltype(buttons_)::value_type::second);
        if (entry != buttons_.end() && entry->first->on_clicked) stops.push_back(button);
    }
    return stops;
}

QToolButton& Toolbar::button_of(MenuItem& item) {
    QToolButton*& button = buttons_[&item];
    if (!button) {
        button = new QToolButton(this);
        button->setObjectName(item.name());
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [&item] { item.post_clicked(); });
    }
    return *button;
}

void Toolbar::arrange() {
    std::vector<MenuItem*> items = menu_.all_items();
    std::erase_if(items, [](const MenuItem* item) {
        return !item->toolbar_item().visible || item->toolbar_item().picture.isEmpty();
    });
    std::ranges::stable_sort(items, {}, [](const MenuItem* item) { return item->toolbar_item().order; });

    const int height = look_.picture_size + 10 + (look_.texts ? fontMetrics().height() + 2 : 0);
    int x = margin;
    const auto were_shown = std::exchange(shown_, {});
    separator_positions_.clear();
    for (MenuItem* item : items) {
        const ToolbarItem& face = item->toolbar_item();
        if (face.space > 0 && !shown_.empty()) {
            separator_positions_.push_back(x + gap / 2);
            x += gap;
        }
        const int text_width =
            std::max(fontMetrics().horizontalAdvance(face.text), fontMetrics().horizontalAdvance(look_.sample_text));
        const int width = look_.texts ? text_width + room_beside_text : height;

        QToolButton& button = button_of(*item);
        button.setIcon(load_picture(face.picture, PictureUse::icon));
        button.setIconSize({look_.picture_size, look_.picture_size});
        button.setText(face.text);
        button.setStatusTip(item->microhelp());
        button.setEnabled(item->enabled());
        button.setToolButtonStyle(look_.texts ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        button.setGeometry(x, margin, width, height);
        button.show();
        shown_.push_back(&button);
        x += width;
    }
    for (QToolButton* button : were_shown) {
        if (std::ranges::find(shown_, button) == shown_.end()) button->hide();
    }
    setFixedHeight(height + 2 * margin);
    update();
}

void Toolbar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) arrange();
}

void Toolbar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(colours::border);
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    if (!look_.separators) return;
    for (const int x : separator_positions_) painter.drawLine(x, 2 * margin + 1, x, height() - 2 * margin - 2);
}

bool Toolbar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const std::vector<QToolButton*> stops = keyboard_stops();
    const auto at = std::ranges::find(stops, watched);
    if (at == stops.end()) return false;

    const auto& key = *static_cast<QKeyEvent*>(event);
    const auto step = [&](std::size_t by) {
        stops[(at - stops.begin() + by) % stops.size()]->setFocus(Qt::TabFocusReason);
    };
    if (key.key() == Qt::Key_Right || key.key() == Qt::Key_Tab) {
        step(1);
    } else if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Backtab) {
        step(stops.size() - 1);
    } else if (key.key() == Qt::Key_Home) {
        stops.front()->setFocus(Qt::TabFocusReason);
    } else if (key.key() == Qt::Key_End) {
        stops.back()->setFocus(Qt::TabFocusReason);
    } else if (key.key() == Qt::Key_Escape) {
        toggle_keyboard();
    } else if (is_enter(key) || key.key() == Qt::Key_Space) {
        QToolButton* button = *at;
        toggle_keyboard();
        button->click();
    } else {
        return false;
    }
    return true;
}

}  // namespace perivane
