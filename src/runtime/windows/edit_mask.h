#pragma once

#include <QAbstractSpinBox>
#include <QDate>
#include <optional>

#include "runtime/data/cell_text.h"
#include "runtime/windows/control.h"

class QLineEdit;

namespace perivane {

/// A field that takes only a date or only a number, with or without spin buttons.
///
/// The mask "yyyy-mm-dd" takes a date as eight digits; "###" takes that many digits; no mask takes a number with
/// decimals. Any of them can be emptied. A date field refuses a date typed only in part, or one that the calendar
/// lacks, as a grid refuses a cell: when the operator goes on to another field, and when `accept_text` is asked.
class EditMask : public ControlOf<QAbstractSpinBox, ControlKind::editmask> {
public:
    explicit EditMask(const QString& mask = {});

    /// Shows the spin buttons. They step by one day, or by 1 within `least` and `most`.
    void set_spin(int least = 0, int most = 99'999);

    /// Empty while nothing has been entered.
    QString text() const;
    void set_text(const QString& text);

    /// `empty_date()` while the field is empty or is refused: ask `accept_text` first.
    QDate date() const;
    void set_date(QDate date);

    /// Whether the field is empty or holds a whole date, which it then shows in its own form. Else a box tells the
    /// operator why the date is refused, and the cursor goes back into the field with the text selected.
    bool accept_text();

    /// 0 while the field is empty.
    double number() const { return text().toDouble(); }

    QValidator::State validate(QString& input, int& position) const override;
    void stepBy(int steps) override;

    /// The operator has changed the text, and left the field, pressed Enter or used the spin buttons.
    Script<void()> on_modified;

protected:
    StepEnabled stepEnabled() const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool takes_date() const { return mask_.contains("yyyy"); }
    TypedValue typed_date() const;
    void settle();
    void finish_editing();

    QString mask_;
    QString reported_text_;  // the text as the window last set it or was told it
    std::optional<std::pair<int, int>> spin_range_;
};

/// Qt's input mask for a date pattern such as "yyyy-mm-dd".
QString date_input_mask(const QString& pattern);
/// Whether the text of a masked date field holds no digit yet.
bool is_blank_date(const QString& text);
/// What a field with a date mask holds: null while it is blank, else its date, or why it is refused. A date that
/// stops short of its mask, such as "2026-12-1_", is refused rather than taken for another day.
TypedValue read_masked_date(const QLineEdit& line, DataType type);

}  // namespace perivane
