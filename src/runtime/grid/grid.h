#pragma once

#include <optional>

#include "runtime/grid/cell_editor.h"
#include "runtime/grid/grid_view.h"

namespace perivane {

/// Whether `on_itemchanged` lets the row take the typed value.
enum class ItemVerdict { accept, refuse };
/// Whether the engine shows its own box for an error.
enum class ErrorBox { show, suppress };

/// The grid control: a view of its own data store that the operator works in, one current cell at a time.
///
/// Keys: Tab and Shift+Tab go through the fields, on to the next row, and at the end out of the grid. Up and Down go
/// through the rows of a list or the fields of a form, but through the entries where the field offers a list, which
/// Alt+Down or F4 opens. Page Up, Page Down, Ctrl+Home and Ctrl+End always move. Escape undoes the typing.
/// Ctrl+Enter leaves the grid from any cell, and the row stays current for the buttons that act on it.
///
/// A click on anything but a field that takes input makes its row current and puts the cursor in no field, so that
/// typing changes nothing; Tab or a click on a field enters one.
class Grid : public GridView {
public:
    Grid();
    explicit Grid(const QString& data_object);

    /// Takes what is being typed into the row. When the column refuses it, the operator is told, the cursor stays in
    /// the cell, and the result is false: then do not save, search or close.
    bool accept_text();
    /// Drops what is being typed, as Escape does.
    void undo_typing() { load_editor(); }

    /// Makes a row current and scrolls to it. Like `set_column`, false when that is not possible.
    bool scroll_to_row(int row);
    /// Makes a row current without scrolling.
    bool set_row(int row);
    /// Puts the cursor in a column that takes input.
    bool set_column(ColumnRef column);
    /// Empty when no field of the current row takes input, and after a click beside them until a field is entered.
    const QString& current_column() const { return current_column_; }
    /// What Tab does.
    void move_on() { move_by_tab(true); }

    /// The operator has changed a cell, and the row is about to take the value. `accept_text` here takes it at once.
    Script<ItemVerdict(int row, const QString& column, const QString& data)> on_itemchanged;
    /// A typed value was refused, by its column or by `on_itemchanged`.
    Script<ErrorBox(int row, const QString& column, const QString& data)> on_itemerror;
    /// Each change of the text being typed.
    Script<void(int row, const QString& column, const QString& data)> on_editchanged;
    /// The cursor has entered another cell.
    Script<void(int row, const QString& column)> on_itemfocuschanged;
    /// Another row is current, for whatever reason; 0 when there is none left.
    Script<void(int currentrow)> on_rowfocuschanged;
    /// The operator has gone to a row with the arrow or page keys, or pressed Space on one that takes no input:
    /// the keyboard's equal of a click on it.
    Script<void(int row)> on_rowstepped;
    /// The clicked row has become current by then.
    Script<void(const GridClick& click)> on_clicked;
    Script<void(const GridClick& click)> on_doubleclicked;
    /// Without a script, Enter goes to the next row.
    Script<void()> on_enter;
    Script<void(int rowcount)> on_retrieveend;
    /// A statement of this grid has failed. What a failed save had written is undone by then.
    Script<ErrorBox(const SqlResult& failure)> on_dberror;

protected:
    void follow(const Change& change) override;
    void retrieval_ended() override { on_retrieveend(row_count()); }
    void rows_arriving() override;
    void statement_failed(const SqlResult& failure) override;
    bool take_typing() override { return accept_text(); }
    void view_changed() override { place_editor(); }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The fields of `row` that take input, in tab order.
    QStringList input_fields(int row) const;
    /// Goes to `column` of `row`, or to the first field that takes input there when that one does not.
    bool move_to(int row, const QString& column);
    void enter_cell(int row, const QString& column, bool row_is_another);
    void move_by_tab(bool forwards);
    void leave(bool forwards);
    void step_to_row(int row, const QString& column);
    void load_editor();
    void place_editor();

    void store_offered_value();
    void refuse_typing(const QString& reason);

    bool handle_key(const QKeyEvent& key);
    void step_vertically(int steps);
    void handle_focus_in(Qt::FocusReason reason);
    void click_at(QPoint point);

    CellEditor editor_{viewport()};
    QString current_column_;
    std::optional<RowId> chosen_row_;  // made current on purpose, so it stays current when the rows are rearranged
    bool beside_fields_ = false;  // a click has put the cursor in none of the row's fields; it stays so from row to row
    bool accepting_ = false;
    std::optional<Value> offered_value_;  // while `on_itemchanged` decides on it
};

}  // namespace perivane
