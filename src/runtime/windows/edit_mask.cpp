#include "runtime/windows/edit_mask.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

#include "runtime/core/clock.h"

namespace perivane {

QString date_input_mask(const QString& pattern) {
    return QString(pattern).replace("yyyy", "0000").replace("mm", "00").replace("dd", "00") + ";_";
}

bool is_blank_date(const QString& text) {
    return std::ranges::none_of(text, [](QChar character) { return character.isDigit(); });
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
    reported_text_ = settled_text_;
}

QDate EditMask::date() {
    settle();
    return DateTime::parse(text()).value_or(empty_date()).date();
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

void EditMask::settle() {
    if (takes_date() && !text().isEmpty()) {
        const auto typed = DateTime::parse(text());
        const QString wanted = typed ? format_date(typed->date(), mask_) : settled_text_;
        if (wanted != text()) lineEdit()->setText(wanted);
    }
    settled_text_ = text();
}

void EditMask::finish_editing() {
    settle();
    if (std::exchange(reported_text_, settled_text_) != settled_text_ && is_live()) on_modified();
}

}  // namespace perivane
