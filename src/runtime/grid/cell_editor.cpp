/*
 * Turns what is typed or chosen in one cell into a value, by the edit style of the field it was
 * loaded with. load sets up the line and unload makes it blank and read-only; in between, edited_
 * and chosen_ record what the operator did. The entries are asked for anew through a callback at
 * each use, so an index is checked against the present list. typed_value does the reading, while
 * on_typed and on_chosen tell the owner that there is something to read.
 */
#include "runtime/grid/cell_editor.h"

#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

#include "runtime/grid/band_painter.h"
#include "runtime/windows/character_limit.h"
#include "runtime/windows/edit_mask.h"
#include "runtime/windows/window.h"

namespace perivane {
namespace {

constexpr int list_line_height = 22;
constexpr int most_list_lines = 10;
constexpr int least_list_width = 60;

}  // namespace

CellEditor::CellEditor(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // textEdited comes from the operator's edits and not from setText, so load and choose do not
    // run this. The chosen entry is dropped because the text may no longer be its text.
    connect(this, &QLineEdit::textEdited, this, [this] {
        edited_ = true;
        chosen_ = -1;
        on_typed();
    });

    list_.setWindowFlags(Qt::Popup);
    list_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_.setItemDelegate(&list_painter_);
    list_.setMouseTracking(true);
    list_.installEventFilter(this);
    connect(&list_, &QListWidget::entered, this,
            [this](const QModelIndex& entry) { list_.setCurrentRow(entry.row()); });
    connect(&list_, &QListWidget::clicked, this, [this](const QModelIndex& entry) { choose(entry.row()); });
    unload();
}

void CellEditor::load(const DataStore& store, int row, const PlacedObject& field) {
    const LayoutObject& object = *field.object;
    unload();
    style_ = object.edit;
    type_ = store.definition().type_of(object).value_or(DataType());

    setReadOnly(false);
    setFont(field.font);
    setAlignment(field.alignment | Qt::AlignVCenter);
    setTextMargins(cell_padding - 2, 0, style_.is_list() ? list_arrow_width : cell_padding - 2, 0);
    setAccessibleName(store.describe(object.name + "_t.text"));
    setEchoMode(style_.kind == EditStyle::password ? Password : Normal);
    limit_characters(*this, style_.limit);
    // The mask goes on before the text, so that the date is fitted into its positions.
    if (style_.kind == EditStyle::date_mask) setInputMask(date_input_mask(style_.mask));
    if (style_.kind != EditStyle::password) setText(store.display_text(row, object));
    selectAll();
}

void CellEditor::unload() {
    list_.hide();
    setInputMask({});
    setText({});
    setReadOnly(true);
    style_ = {};
    edited_ = false;
    chosen_ = -1;
}

TypedValue CellEditor::typed_value() const {
    if (style_.kind == EditStyle::password) return {text()};  // what it is kept as is the save's business
    if (style_.kind == EditStyle::date_mask) return read_masked_date(*this, type_);
    // An emptied list field is read like plain text, even where no free typing is allowed, and is
    // not refused as missing from the list.
    if (!style_.is_list() || (text().isEmpty() && chosen_ < 0)) return read_typed(text(), type_);

    const std::vector<ListEntry> offered = entries();
    if (const int entry = matching_entry(offered); entry >= 0) return read_typed(offered[entry].value.text(), type_);
    return style_.free_typing ? read_typed(text(), type_) : TypedValue{{}, "请从列表中选择。"};
}

QString CellEditor::public_text() const {
    return style_.kind == EditStyle::password ? QString() : text();
}

/// The entry that the text names, in full or, where nothing else may be typed, by a beginning that only it has.
int CellEditor::matching_entry(const std::vector<ListEntry>& offered) const {
    // The chosen index wins, since a search by text would stop at the first of several entries
    // that look alike. The range check covers a list that has become shorter since.
    if (chosen_ >= 0 && chosen_ < std::ssize(offered)) return chosen_;
    auto found = std::ranges::find(offered, text(), &ListEntry::display);
    if (found == offered.end() && !style_.free_typing && !text().isEmpty()) {
        const auto begins = [&](const ListEntry& entry) {
            return entry.display.startsWith(text(), Qt::CaseInsensitive);
        };
        // With Red, Green and Grey on offer, "r" finds Red, "gr" gives -1 because two entries
        // begin so, and "gree" finds Green. is_rival reads found, so the check against the end has
        // to come before it is used.
        found = std::ranges::find_if(offered, begins);
        const auto is_rival = [&](const ListEntry& entry) { return begins(entry) && entry.display != found->display; };
        if (found != offered.end() && std::ranges::any_of(offered, is_rival)) return -1;
    }
    return found == offered.end() ? -1 : static_cast<int>(found - offered.begin());
}

void CellEditor::step_through_list(int steps) {
    const std::vector<ListEntry> offered = entries();
    // Without a match the index is -1, and a step either way ends at 0. At the last of five
    // entries a step down gives 5, clamped to 4, and that entry is chosen again.
    if (!offered.empty()) choose(std::clamp(matching_entry(offered) + steps, 0, static_cast<int>(offered.size()) - 1));
}

void CellEditor::open_list() {
    const std::vector<ListEntry> offered = entries();
    if (offered.empty()) return;
    list_.clear();
    list_painter_.show_rows_of(entry_rows());
    for (const ListEntry& entry : offered)
        (new QListWidgetItem(entry.display, &list_))->setSizeHint({0, list_line_height});
    list_.setCurrentRow(std::max(matching_entry(offered), 0));

    const int list_height = std::min(list_.count(), most_list_lines) * list_line_height + 2 * list_.frameWidth();
    const int list_width = std::max({width(), least_list_width, list_painter_.row_width()});
    // Where the list would pass the lower edge of the screen, it moves up by its own height and
    // the field's: for a field 20 high at 700, a list 220 high goes from 720 to 480 and ends where
    // the field begins.
    QRect place(mapToGlobal(QPoint(0, height())), QSize(list_width, list_height));
    if (place.bottom() > screen()->availableGeometry().bottom()) place.translate(0, -list_height - height());
    list_.setGeometry(place);
    list_.show();
}

void CellEditor::choose(int entry) {
    list_.hide();
    const std::vector<ListEntry> offered = entries();
    if (entry < 0 || entry >= std::ssize(offered)) return;
    // setText does not emit textEdited, so edited_ and chosen_ are set by hand, and before
    // on_chosen, whose receiver reads typed_value.
    setText(offered[entry].display);
    selectAll();
    edited_ = true;
    chosen_ = entry;
    on_chosen();
}

void CellEditor::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(rect(), colours::window);
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(colours::highlight);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (offers_list()) paint_list_arrow(painter, rect());
}

void CellEditor::mousePressEvent(QMouseEvent* event) {
    const bool on_arrow = event->position().x() >= width() - list_arrow_width;
    // Without free typing a press anywhere opens the list; otherwise it must be on the arrow, from
    // x = 84 in a field 100 wide.
    if (offers_list() && (on_arrow || !style_.free_typing)) return open_list();
    QLineEdit::mousePressEvent(event);
}

// Unlike keys, what an input method commits gets into a read-only line too.
void CellEditor::inputMethodEvent(QInputMethodEvent* event) {
    if (is_loaded()) QLineEdit::inputMethodEvent(event);
}

bool CellEditor::eventFilter(QObject* /*the list*/, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {  // outside it, since its viewport takes those inside
        // Qt can replay the press that closes a popup to the widget beneath. On the field itself
        // that would open the list again at once, so there it is held back.
        list_.setAttribute(
            Qt::WA_NoMouseReplay,
            rect().contains(mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint())));
        list_.hide();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;

    const auto& key = *static_cast<QKeyEvent*>(event);
    if (is_enter(key) || key.key() == Qt::Key_Tab) {
        // The key ends here, so Tab chooses the entry without also moving to the next field.
        choose(list_.currentRow());
    } else if (key.key() == Qt::Key_Escape || key.key() == Qt::Key_F4) {
        list_.hide();
    } else {
        return false;
    }
    return true;
}

}  // namespace perivane
