#pragma once

#include <QLineEdit>
#include <QListWidget>

#include "runtime/data/cell_text.h"
#include "runtime/data/data_store.h"
#include "runtime/grid/arrangement.h"
#include "runtime/grid/row_delegate.h"

namespace perivane {

/// The one text field of a grid, which moves with the current cell. It is there even when no cell takes input, so the
/// grid's keyboard focus never moves and an input method gets the very first key.
///
/// It knows how each edit style is typed and chosen; what becomes of the value is the grid's business.
class CellEditor : public QLineEdit {
public:
    explicit CellEditor(QWidget* parent);

    /// Shows the value of a cell, all selected, so that typing replaces it.
    void load(const DataStore& store, int row, const PlacedObject& field);
    /// Takes no input until the next `load`.
    void unload();
    bool is_loaded() const { return !isReadOnly(); }

    /// Whether the operator has changed the text since it was loaded or last taken.
    bool is_edited() const { return edited_; }
    void mark_taken() { edited_ = false; }
    TypedValue typed_value() const;
    /// The text as scripts may see it: never a password.
    QString public_text() const;

    bool offers_list() const { return is_loaded() && style_.is_list(); }
    /// Chooses the entry of the list that lies `steps` from the present one.
    void step_through_list(int steps);
    void open_list();

    /// The operator has typed.
    std::function<void()> on_typed;
    /// The operator has chosen an entry of the list.
    std::function<void()> on_chosen;
    /// What the list offers at this moment.
    std::function<std::vector<ListEntry>()> entries;
    /// The store that those entries come from; null for a code table.
    std::function<const DataStore*()> entry_rows;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int matching_entry(const std::vector<ListEntry>& offered) const;
    void choose(int entry);

    EditStyle style_;
    DataType type_;
    bool edited_ = false;
    int chosen_ = -1;  // the entry, until the operator types again; entries may share their text
    RowDelegate list_painter_;
    QListWidget list_{this};
};

}  // namespace perivane
