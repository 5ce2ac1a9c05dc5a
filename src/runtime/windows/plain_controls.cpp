#include "runtime/windows/plain_controls.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>

#include "runtime/drawing/colours.h"
#include "runtime/drawing/pictures.h"
#include "runtime/windows/character_limit.h"
#include "runtime/windows/window.h"

namespace perivane {

StaticText::StaticText(const QString& text, Qt::Alignment alignment) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setAlignment(alignment | Qt::AlignVCenter);
}

void StaticText::resizeEvent(QResizeEvent* event) {
    const bool has_lines = height() >= 2 * fontMetrics().height();
    setWordWrap(has_lines);
    setAlignment((alignment() & Qt::AlignHorizontal_Mask) | (has_lines ? Qt::AlignTop : Qt::AlignVCenter));
    QLabel::resizeEvent(event);
}

SingleLineEdit::SingleLineEdit() {
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (!isModified() || !is_live()) return;
        setModified(false);
        on_modified();
    });
}

void SingleLineEdit::set_password_style(int limit) {
    setEchoMode(QLineEdit::Password);
    limit_characters(*this, limit);
}

CommandButton::CommandButton(const QString& text) {
    setText(text);
    connect(this, &QPushButton::clicked, this, [this] { post_clicked(); });
}

void CommandButton::post_clicked() {
    post_call([this] {
        const Window* window = parent_window();
        if (!window || !window->is_blocked()) on_clicked();
    });
}

bool CommandButton::event(QEvent* event) {
    if (event->type() != QEvent::Shortcut) return ControlOf::event(event);
    const auto& access_key = static_cast<const QShortcutEvent&>(*event);
    if (access_key.isAmbiguous()) return ControlOf::event(event);

    setShortcutAutoRepeat(access_key.shortcutId(), false);
    set_focus();  // as under the mouse, so the field that is being typed in takes effect first
    if (has_focus()) post_clicked();
    return true;
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (!is_enter(*event)) return QPushButton::keyPressEvent(event);
    if (!event->isAutoRepeat()) post_clicked();
}

CheckBox::CheckBox(const QString& text, bool checked) {
    setText(text);
    setChecked(checked);
    connect(this, &QCheckBox::clicked, this, [this] { on_clicked(); });
}

RadioButton::RadioButton(const QString& text, bool checked) {
    setText(text);
    setChecked(checked);
    connect(this, &QRadioButton::clicked, this, [this] { on_clicked(); });
}

void GroupBox::paintEvent(QPaintEvent* /*event*/) {
    const int line_height = fontMetrics().height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colours::border);
    const int top = caption_.isEmpty() ? 0 : line_height / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, top + 0.5, -0.5, -0.5), 3, 3);
    if (caption_.isEmpty()) return;

    const QRect label(6, 0, fontMetrics().horizontalAdvance(caption_) + 6, line_height);
    painter.fillRect(label, palette().window());
    painter.setPen(palette().windowText().color());
    painter.drawText(label, Qt::AlignCenter, caption_);
}

DropDownListBox::DropDownListBox() {
    connect(this, &QComboBox::activated, this, [this](int index) { on_selectionchanged(index + 1); });
}

void DropDownListBox::add_item(const QString& text, const QIcon& picture) {
    const int picked = currentIndex();
    addItem(picture, text);
    setCurrentIndex(picked);

    // The open list grows wider than the box rather than shorten an item.
    constexpr int room_beside_text = 48;
    view()->setMinimumWidth(std::max(view()->minimumWidth(), fontMetrics().horizontalAdvance(text) + room_beside_text));
}

QRect DropDownListBox::widget_geometry(const Bounds& bounds) {
    constexpr int closed_height = 88;
    return Control::widget_geometry({bounds.x, bounds.y, bounds.width, closed_height});
}

Picture::Picture(const QString& picture_name, Border border)
    : picture_name_(picture_name), picture_(load_picture(picture_name)) {
    if (border == Border::lowered) setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void Picture::paintEvent(QPaintEvent* event) {
    const QRect area = contentsRect();
    QPainter(this).drawPixmap(area, picture_.pixmap(area.size(), devicePixelRatioF()));
    QFrame::paintEvent(event);
}

Line::Line(const QColor& colour) {
    setAutoFillBackground(true);
    set_back_colour(colour);
}

}  // namespace perivane
