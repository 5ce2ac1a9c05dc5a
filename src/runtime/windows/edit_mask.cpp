#include "runtime/windows/edit_mask.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

#include "runtime/core/clock.h"
#include "runtime/windows/message_box.h"

namespace perivane {
namespace {

/// What a masked date field shows in a place that is still to be typed.
constexpr QChar mask_blank = u'_';

/// The operator goes on to another field, as opposed to the focus leaving with the window, for a box or a menu.
bool moves_on(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

}  // namespace

QString date_input_mask(const QString& pattern) {
    return QString(pattern).replace("yyyy", "0000").replace("mm", "00").replace("dd", "00") + ';' + mask_blank;
}

bool is_blank_date(const QString& text) {
    return std::ranges::none_of(text, [](QChar character) { return character.isDigit(); });
}

TypedValue read_masked_date(const QLineEdit& line, DataType type) {
    if (is_blank_date(line.text())) return {};
    if (line.displayText().contains(mask_blank)) return {{}, "请输入完整的日期，例如 2024-03-05。"};
    return read_typed(line.text(), type);
}

EditMask::EditMask(const QString& mask) : mask_(mask) {
    setButtonSymbols(NoButtons);
    if (takes_date()) lineEdit()->setInputMask(date_input_mask(mask));
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] { finish_editing(); });
}

void EditMask::set_spin(int least, int most) {
    spin_range_ = {least, most};
    setButtonSymbols(UpDownArrows);
}

QString EditMask::text() const {
    const QString shown = lineEdit()->text();
    return takes_date() && is_blank_date(shown) ? QString() : shown;
}

void EditMask::set_text(const QString& text) {
    lineEdit()->setText(text);
    settle();
    reported_text_ = this->text();
}

QDate EditMask::date() const {
    const std::optional<DateTime> typed = typed_date().value.date_time();
    return typed ? typed->date() : empty_date();
}

bool EditMask::accept_text() {
    const QString refusal = typed_date().refusal;
    if (refusal.isEmpty()) {
        finish_editing();
        return true;
    }
    message_box("提示", refusal, BoxIcon::exclamation);
    set_focus();
    lineEdit()->selectAll();
    return false;
}

TypedValue EditMask::typed_date() const {
    return takes_date() ? read_masked_date(*lineEdit(), type::date) : TypedValue();
}

void EditMask::set_date(QDate date) {
    set_text(date == empty_date() ? QString() : format_date(date, mask_));
}

QValidator::State EditMask::validate(QString& input, int& /*position*/) const {
    if (takes_date()) return QValidator::Acceptable;
    const QString form = mask_.isEmpty() ? R"(\d{0,6}(\.\d{0,4})?)" : QString(R"(\d{0,%1})").arg(mask_.size());
    const bool fits = QRegularExpression(QRegularExpression::anchoredPattern(form)).match(input).hasMatch();
    return fits ? QValidator::Acceptable : QValidator::Invalid;
}

void EditMask::stepBy(int steps) {
    if (!spin_range_) return;
    if (takes_date()) {
        const QDate from = date();
        lineEdit()->setText(format_date(from == empty_date() ? today() : from.addDays(steps), mask_));
    } else {
        lineEdit()->setText(
            QString::number(std::clamp<double>(number() + steps, spin_range_->first, spin_range_->second)));
    }
    lineEdit()->selectAll();
    finish_editing();
}

QAbstractSpinBox::StepEnabled EditMask::stepEnabled() const {
    return spin_range_ ? StepUpEnabled | StepDownEnabled : StepEnabled(StepNone);
}

void EditMask::focusInEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        // Later, because a click places the cursor after it has brought the focus.
        post_call([this] { lineEdit()->selectAll(); });
    }
}

void EditMask::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    // Once the focus has arrived where it goes, and unless a search has already called the operator back.
    if (moves_on(event->reason()) && !typed_date().refusal.isEmpty()) {
        post_call([this] {
            if (!hasFocus()) accept_text();
        });
    }
}

/// A refused date stays as it was typed, so that the operator sees what is refused.
void EditMask::settle() {
    if (!takes_date() || text().isEmpty()) return;
    if (const std::optional<DateTime> typed = typed_date().value.date_time()) {
        if (const QString wanted = format_date(typed->date(), mask_); wanted != text()) lineEdit()->setText(wanted);
    }
}

void EditMask::finish_editing() {
    settle();
    if (!typed_date().refusal.isEmpty()) return;
    if (std::exchange(reported_text_, text()) != text() && is_live()) on_modified();
}

}  // namespace perivane
