/*
 * Moves one editor from cell to cell of a store and carries what is typed into the rows. Moves by
 * key and click go through move_to, which has accept_text take the pending text before enter_cell
 * changes row, column and editor together. Changes to the rows come in through follow, which keeps
 * the current row on the same record where it can. Scripts run in the midst of this and may call
 * back in, so enter_cell settles its state before it calls them, and accepting_ and offered_value_
 * carry a value through a nested accept_text.
 */
#include "runtime/grid/grid.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "runtime/grid/band_painter.h"
#include "runtime/windows/message_box.h"
#include "runtime/windows/window.h"

namespace perivane {

Grid::Grid() {
    // Focus given to the grid goes to the editor, and the event filter lets the grid see the
    // editor's keys before the editor does.
    setFocusProxy(&editor_);
    editor_.installEventFilter(this);
    editor_.entries = [this] {
        const LayoutObject* field = definition().layout.find(current_column_);
        return field ? list_entries(*field) : std::vector<ListEntry>();
    };
    editor_.entry_rows = [this] { return child(current_column_); };
    editor_.on_typed = [this] { on_editchanged(current_row(), QString(current_column_), editor_.public_text()); };
    editor_.on_chosen = [this] { accept_text(); };
    place_editor();
}

Grid::Grid(const QString& data_object) : Grid() {
    set_data_object(data_object);
}

// Taking what is typed

bool Grid::accept_text() {
    // A script called from below has asked for the value to be taken. It is stored if it is still
    // on offer, and the result says whether the text has been taken; after a refusal it has not.
    if (accepting_) {
        store_offered_value();
        return !editor_.is_edited();
    }
    if (!editor_.is_edited()) return true;

    const ScriptScope scope;
    // Set back on every way out, including the early returns after a refusal.
    const QScopedValueRollback accepting(accepting_, true);
    const TypedValue typed = editor_.typed_value();
    if (!typed.refusal.isEmpty()) {
        refuse_typing(typed.refusal);
        return false;
    }

    // Typing the value that is already there changes nothing, so on_itemchanged does not run, but
    // the text no longer counts as edited.
    if (typed.value == item(current_row(), current_column_)) {
        editor_.mark_taken();
        return true;
    }
    offered_value_ = typed.value;
    // A refusal counts only while the value is still on offer. If the script has already had it
    // stored by calling accept_text, the verdict comes too late and the value stays.
    if (on_itemchanged(current_row(), QString(current_column_), editor_.public_text()) == ItemVerdict::refuse &&
        offered_value_) {
        offered_value_.reset();
        refuse_typing("输入的内容不正确。");
        return false;
    }
    store_offered_value();
    return true;
}

// Stores the value on offer at most once: it is emptied before set_item runs, so a call that comes
// back in from there finds nothing left to store.
void Grid::store_offered_value() {
    if (!offered_value_) return;
    // While the editor still counts as edited the change does not reload it, so typing can go on where it was.
    set_item(current_row(), current_column_, *std::exchange(offered_value_, std::nullopt));
    editor_.mark_taken();
}

void Grid::refuse_typing(const QString& reason) {
    bring_into_view(current_row(), current_column_);
    if (on_itemerror(current_row(), QString(current_column_), editor_.public_text()) == ErrorBox::show) {
        // The heading of a field is the object with its name and "_t": for "qty" the box begins
        // with the content of "qty_t", if there is one.
        const LayoutObject* heading = definition().layout.find(current_column_ + "_t");
        message_box("提示", heading ? heading->content + "：" + reason : reason, BoxIcon::exclamation);
    }
    set_focus();
    editor_.selectAll();
}

void Grid::statement_failed(const SqlResult& failure) {
    if (on_dberror(failure) == ErrorBox::show) message_box("数据库错误", failure.error(), BoxIcon::exclamation);
}

// The current cell

bool Grid::set_row(int row) {
    return has_row(row) && move_to(row, current_column_);
}

bool Grid::scroll_to_row(int row) {
    // With ten rows, 0 becomes 1 and 15 becomes 10. With none the result is 0, a case where
    // std::clamp would be undefined because its bounds would cross.
    if (!set_row(std::min(std::max(row, 1), row_count()))) return false;
    bring_into_view(current_row());
    return true;
}

bool Grid::set_column(ColumnRef column) {
    const int index = column.index_in(definition());
    const LayoutObject* field = index < 0 ? nullptr : definition().layout.find(definition().columns[index].name);
    // A column without a field, or whose field takes no input, is turned down before move_to, so
    // the pending text is not touched.
    if (!field || !takes_input(*this, current_row(), *field) || !move_to(current_row(), field->name)) return false;
    bring_into_view(0, current_column_);
    return true;
}

QStringList Grid::input_fields(int row) const {
    std::vector<const LayoutObject*> fields;
    for (const LayoutObject& object : definition().layout.objects) {
        if (takes_input(*this, row, object)) fields.push_back(&object);
    }
    // Stable, so fields with the same tab number keep their order in the layout.
    std::ranges::stable_sort(fields, {}, &LayoutObject::tab);
    QStringList names;
    for (const LayoutObject* field : fields) names << field->name;
    return names;
}

bool Grid::move_to(int row, const QString& column) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a script may change what `column` refers to
    const QString wanted = column;
    if (row != current_row() || wanted != current_column_) {
        // The typing is taken first, since its scripts may remove rows or move the cursor. That is
        // why has_row and the comparison with current_row come after it.
        if (!accept_text() || !has_row(row)) return false;
        enter_cell(row, wanted, row != current_row());
    }
    // Also done when the cell was current already: a click on the row that is current by default
    // is enough to keep it current through a later sort.
    if (has_row(current_row())) chosen_row_ = id_of(current_row());
    return true;
}

void Grid::enter_cell(int row, const QString& column, bool row_is_another) {
    const QStringList fields = input_fields(row);
    // The wanted field if it takes input, otherwise none after a click beside the fields,
    // otherwise the first; value(0) gives an empty name where there is no field. This is a copy,
    // since callers pass current_column_ itself, which is overwritten below.
    const QString entered = fields.contains(column) ? column : beside_fields_ ? QString() : fields.value(0);
    if (!entered.isEmpty()) beside_fields_ = false;
    const bool cell_is_another = row_is_another || entered != current_column_;
    show_as_current(row);
    current_column_ = entered;
    load_editor();

    // Row, column and editor agree by now, so a script may move on from here. The row is reported
    // before the cell, and a row without a field to enter reports no cell.
    if (row_is_another) on_rowfocuschanged(row);
    if (cell_is_another && !entered.isEmpty()) on_itemfocuschanged(row, entered);
}

void Grid::load_editor() {
    // A value still on offer belongs to the text that is being replaced, and must not be stored
    // into the cell loaded next.
    offered_value_.reset();
    if (const PlacedObject* field = arrangement().find(current_column_)) {
        editor_.load(*this, current_row(), *field);
    } else {
        editor_.unload();
    }
    place_editor();
}

void Grid::place_editor() {
    // Without the focus the editor is shown only while it holds typing that has not been taken;
    // otherwise the cell is left to the grid's own painting.
    const bool wanted = editor_.is_loaded() && (has_focus() || editor_.is_edited()) && !shows_rows_so_far();
    const QRect cell = wanted ? object_rect(current_row(), current_column_) : QRect();
    // Out of sight rather than hidden, since a hidden widget cannot keep the focus.
    editor_.setGeometry(cell.isEmpty() ? QRect(-10, -10, 1, 1) : cell);
}

void Grid::rows_arriving() {
    const bool is_first_page = !shows_rows_so_far();
    // The first page is painted at once, and later ones only when a repaint is due.
    if (!is_first_page && !repaint_is_due()) return;
    // The editor still holds the cell of the former rows; the rows' own change places it again.
    show_rows_so_far();
    place_editor();
    if (is_first_page) paint_now(*viewport());
    keep_painted();
}

void Grid::follow(const Change& change) {
    // Read before the base class handles the change, so the cases below can compare with the row
    // that was current until then.
    const int row = current_row();
    GridView::follow(change);
    switch (change.kind) {
        case Change::refilled:
            chosen_row_.reset();
            beside_fields_ = false;
            // The row counts as another unless there was none before and there is none now, so a
            // refill that empties the grid reports row 0.
            return enter_cell(std::min(1, row_count()), {}, row != 0 || row_count() > 0);
        case Change::rearranged: {
            // A chosen row is found again by its id: if a sort takes it from 2 to 7, row 7 becomes
            // current and is reported. If it is gone, or none was chosen, the first row is
            // entered.
            const int chosen = chosen_row_ ? row_with_id(*chosen_row_) : 0;
            if (chosen == 0) chosen_row_.reset();
            bring_into_view(chosen);
            return enter_cell(std::max(chosen, std::min(1, row_count())), current_column_,
                              chosen == 0 || chosen != row);
        }
        case Change::inserted:
            if (row == 0) {
                beside_fields_ = false;
                return enter_cell(1, {}, true);
            }
            // The same record stays current under a new number: with row 3 current, an insertion
            // at 3 makes it 4. No script runs, and the editor only moves, so the typing is kept.
            if (change.row <= row) show_as_current(row + 1);
            return place_editor();
        case Change::deleted:
            // The row that follows takes over the number; after the last of five it is row 4, and
            // after the only one 0. What was being typed goes with the row.
            if (change.row == row) return enter_cell(std::min(row, row_count()), current_column_, true);
            if (change.row < row) show_as_current(row - 1);
            return place_editor();
        case Change::cell:
            if (change.row != row) return;
            [[fallthrough]];
        case Change::layout:
            // The change may have hidden or protected the current field. If not, what is being typed stays.
            if (!editor_.is_edited() || !input_fields(row).contains(current_column_))
                enter_cell(current_row(), current_column_, false);
            return place_editor();
    }
}

// Keys

bool Grid::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &editor_) return GridView::eventFilter(watched, event);
    if (!is_live()) return false;

    switch (event->type()) {
        // A key that handle_key has dealt with is kept from the editor; for the others it returns
        // false and the editor types them.
        case QEvent::KeyPress: return run_script([&] { return handle_key(*static_cast<QKeyEvent*>(event)); });
        case QEvent::InputMethod:
            if (editor_.hasFocus() && !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty())
                bring_into_view(current_row(), current_column_);
            return false;
        // The cell is chosen first, since the placing below depends on which cell is loaded.
        case QEvent::FocusIn: handle_focus_in(static_cast<QFocusEvent*>(event)->reason()); [[fallthrough]];
        case QEvent::FocusOut:
            place_editor();
            notice_focus_event(*event);
            return false;
        // The editor covers the current cell, so a press there does not reach click_at and is
        // reported from here.
        case QEvent::MouseButtonPress: on_clicked({current_row(), current_column_}); return false;
        case QEvent::MouseButtonDblClick: on_doubleclicked({current_row(), current_column_}); return false;
        default: return false;
    }
}

void Grid::handle_focus_in(Qt::FocusReason reason) {
    // The selection went with the focus, and without it the next digit would be added to the amount that is there.
    if (!editor_.isModified()) editor_.selectAll();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) return;
    const QStringList fields = input_fields(current_row());
    // Entering a cell reloads the editor, which would throw away typing that is still pending.
    if (fields.isEmpty() || editor_.is_edited()) return;
    enter_cell(current_row(), reason == Qt::TabFocusReason ? fields.first() : fields.last(), false);
    bring_into_view(current_row(), current_column_);
}

bool Grid::handle_key(const QKeyEvent& key) {
    const bool with_control = key.modifiers().testFlag(Qt::ControlModifier);
    // Without a list to open, Alt+Down goes on to the branch for Down and steps like the plain
    // key.
    const bool opens_list =
        key.key() == Qt::Key_F4 || (key.key() == Qt::Key_Down && key.modifiers().testFlag(Qt::AltModifier));
    if (opens_list && editor_.offers_list()) {
        editor_.open_list();
    } else if (is_enter(key) && with_control) {
        if (accept_text()) leave(true);
    } else if (is_enter(key)) {
        on_enter ? on_enter() : step_to_row(current_row() + 1, current_column_);
    } else if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        move_by_tab(key.key() == Qt::Key_Tab && !key.modifiers().testFlag(Qt::ShiftModifier));
    } else if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
        step_vertically(key.key() == Qt::Key_Up ? -1 : 1);
    } else if (key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown) {
        step_to_row(current_row() + (key.key() == Qt::Key_PageUp ? -rows_a_page() : rows_a_page()), current_column_);
    } else if (key.key() == Qt::Key_Home && with_control) {
        step_to_row(1, {});
    } else if (key.key() == Qt::Key_End && with_control) {
        const QStringList fields = input_fields(row_count());
        // With no field in the last row the index is -1, and value gives an empty name instead of
        // failing.
        step_to_row(row_count(), fields.value(fields.size() - 1));
    } else if (key.key() == Qt::Key_Escape && editor_.is_edited()) {
        load_editor();
    } else if (editor_.is_loaded()) {
        // A key that brings text scrolls the cell into view before the editor gets it. The
        // branches below are reached only when no field is loaded.
        if (!key.text().isEmpty()) bring_into_view(current_row(), current_column_);
        return false;
    } else if (key.key() == Qt::Key_Space && has_row(current_row())) {
        on_rowstepped(current_row());
    } else if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right) {
        horizontalScrollBar()->triggerAction(key.key() == Qt::Key_Left ? QScrollBar::SliderSingleStepSub
                                                                       : QScrollBar::SliderSingleStepAdd);
    } else {
        return false;
    }
    return true;
}

void Grid::move_by_tab(bool forwards) {
    if (!accept_text()) return;  // first, since the value may decide which fields there are

    int row = current_row();
    QStringList fields = input_fields(row);
    // From the last of three fields, Tab gives 3, the size, and so goes to the next row. With the
    // cursor in no field indexOf is -1: Tab gives 0, the first field, and Shift+Tab gives -2, the
    // row before.
    qsizetype next = fields.indexOf(current_column_) + (forwards ? 1 : -1);
    if (!fields.isEmpty() && (next < 0 || next == fields.size())) {
        row += forwards ? 1 : -1;
        // If the neighbouring row has no field to enter, the focus leaves the grid. next may then
        // be -1, but it is not used.
        fields = input_fields(row);
        next = forwards ? 0 : fields.size() - 1;
    }

    if (!fields.isEmpty()) {
        move_to(row, fields[next]);
        bring_into_view(current_row(), current_column_);
    } else {
        leave(forwards);
    }
}

void Grid::leave(bool forwards) {
    if (Window* window = parent_window()) window->focusNextPrevChild(forwards);
}

void Grid::step_vertically(int steps) {
    if (editor_.offers_list()) return editor_.step_through_list(steps);
    if (!arrangement().is_form()) return step_to_row(current_row() + steps, current_column_);

    const QStringList fields = input_fields(current_row());
    // Past either end value gives an empty name and the cursor stays. From no field, Down gives 0
    // and enters the first.
    const QString next = fields.value(fields.indexOf(current_column_) + steps);
    if (!next.isEmpty()) move_to(current_row(), next);
}

void Grid::step_to_row(int row, const QString& column) {
    const int from = current_row();
    // The rows are counted after accept_text, whose scripts may change them. The upper bound is
    // kept at 1 or more so that the clamp stays valid, and move_to then refuses a row that does
    // not exist.
    if (from == 0 || !accept_text() || !move_to(std::clamp(row, 1, std::max(row_count(), 1)), column)) return;
    bring_into_view(current_row(), current_column_);
    // Where there is no further to go it still counts once, or the only row of a list could not be picked.
    if (current_row() != from || !is_selected(from)) on_rowstepped(current_row());
}

// The mouse

void Grid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) run_script([&] { click_at(event->position().toPoint()); });
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const GridClick click = hit_test(event->position().toPoint());
    // Where nothing waits for a double click, it is a second click, which turns a heading's sort round.
    on_doubleclicked ? on_doubleclicked(click) : mousePressEvent(event);
}

void Grid::click_at(QPoint point) {
    const GridClick click = hit_test(point);
    editor_.setFocus(Qt::MouseFocusReason);
    // If the typing is refused the click ends here: the cursor stays in its cell and on_clicked
    // does not run.
    if (!accept_text()) return;

    const bool on_input = input_fields(click.row).contains(click.object);
    // Beside the fields, the keys go nowhere: into the field that was current they would change what nobody pointed at.
    const int row = click.row > 0 ? click.row : current_row();
    // Set before move_to, because enter_cell reads it to decide whether to fall back on the first
    // field. A click outside the rows also takes the cursor out of the current row's field.
    if (!on_input && !input_fields(row).isEmpty()) beside_fields_ = true;
    if (has_row(row) && move_to(row, on_input ? click.object : QString()) && click.row > 0) {
        bring_into_view(click.row, on_input ? click.object : QString());
        if (on_input) editor_.selectAll();  // also in the cell that was current already
    }
    on_clicked(click);

    // This press went to the grid, so the editor, which has only now been placed on the cell,
    // cannot open its list itself. is_live is asked after on_clicked, as that script may have
    // ended the grid's use.
    const bool on_arrow = point.x() >= editor_.geometry().right() - list_arrow_width;
    if (on_input && is_live() && editor_.offers_list() && (arrangement().is_form() || on_arrow)) editor_.open_list();
}

}  // namespace perivane
