#pragma once

#include <QAbstractSpinBox>
#include <QDate>
#include <optional>

#include "runtime/windows/control.h"

namespace perivane {

/// A field that takes only a date or only a number, with or without spin buttons.
///
/// The mask "yyyy-mm-dd" takes a date as eight digits; "###" takes that many digits; no mask takes a number with
/// decimals. Any of them can be emptied.
class EditMask : public ControlOf<QAbstractSpinBox, ControlKind::editmask> {
public:
    explicit EditMask(const QString& mask = {});

    /// Shows the spin buttons. They step by one day, or by 1 within `least` and `most`.
    void set_spin(int least = 0, int most = 99'999);

    /// Empty while nothing has been entered.
    QString text() const;
    void set_text(const QString& text);

    /// `empty_date()` while the field is empty. What is no date gives way to the last date that the field held, so the
    /// field always shows the date that is used.
    QDate date();
    void set_date(QDate date);

    /// 0 while the field is empty.
    double number() const { return text().toDouble(); }

    QValidator::State validate(QString& input, int& position) const override;
    void stepBy(int steps) override;

    /// The operator has changed the text, and left the field, pressed Enter or used the spin buttons.
    Script<void()> on_modified;

protected:
    StepEnabled stepEnabled() const override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool takes_date() const { return mask_.contains("yyyy"); }
    void settle();
    void finish_editing();

    QString mask_;
    QString settled_text_;   // the last text that was empty or valid
    QString reported_text_;  // the text as the window last set it or was told it
    std::optional<std::pair<int, int>> spin_range_;
};

/// Qt's input mask for a date pattern such as "yyyy-mm-dd".
QString date_input_mask(const QString& pattern);
/// Whether the text of a masked date field holds no digit yet.
bool is_blank_date(const QString& text);

}  // namespace perivane
