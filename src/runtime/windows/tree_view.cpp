#include "runtime/windows/tree_view.h"

#include <QBitmap>
#include <QPainter>
#include <QStyledItemDelegate>

#include "runtime/drawing/colours.h"
#include "runtime/drawing/pictures.h"

namespace perivane {
namespace {

constexpr int handle_role = Qt::UserRole;
constexpr QSize picture_extent(16, 16);
constexpr int line_height = 22;
/// The state picture with the room around it, all of which counts as the picture for a click.
constexpr int state_width = 22;

QList<QIcon> load_masked(const QStringList& names, const QColor& mask_colour) {
    QList<QIcon> pictures;
    for (const QString& name : names) {
        QIcon picture = load_picture(name);
        if (QPixmap pixels = picture.pixmap(picture_extent); !pixels.isNull() && !pixels.hasAlphaChannel()) {
            pixels.setMask(pixels.createMaskFromColor(mask_colour));
            picture = pixels;
        }
        pictures << picture;
    }
    return pictures;
}

QRect state_area(QRect line, const TreeItem& item) {
    line.setWidth(item.state_picture_index > 0 ? state_width : 0);
    return line;
}

}  // namespace

/// Paints a line's state picture, and to its right the line as Qt does.
class TreeView::ItemPainter final : public QStyledItemDelegate {
public:
    explicit ItemPainter(TreeView& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const TreeItem item = item_at(index);
        const QRect area = state_area(option.rect, item);
        QRect picture(QPoint(), picture_extent);
        picture.moveCenter(area.center());
        tree_.state_pictures_.value(item.state_picture_index - 1).paint(painter, picture);

        QStyleOptionViewItem rest = option;
        rest.rect.setLeft(area.left() + area.width());
        QStyledItemDelegate::paint(painter, rest, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index)
            .grownBy({state_width, 0, 0, 0})
            .expandedTo({0, line_height});
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const TreeItem item = item_at(index);
        const bool selected = option->state.testFlag(QStyle::State_Selected);
        option->icon = tree_.pictures_.value((selected ? item.selected_picture_index : item.picture_index) - 1);
        option->features.setFlag(QStyleOptionViewItem::HasDecoration, !option->icon.isNull());
        if (tree_.hasFocus()) return;
        // A pale selection tells that the keys go elsewhere.
        option->palette.setColor(QPalette::Highlight, colours::current_row);
        option->palette.setBrush(QPalette::HighlightedText, option->palette.text());
    }

private:
    TreeItem item_at(const QModelIndex& index) const {
        return tree_.get_item(index.data(handle_role).toInt()).value_or(TreeItem());
    }

    const TreeView& tree_;
};

TreeView::TreeView() {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIconSize(picture_extent);
    setItemDelegate(new ItemPainter(*this));
}

/// The highlight begins only after the state picture, which would be hard to read on it.
void TreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
    painter->fillRect(rect, palette().base());
    QTreeWidget::drawBranches(painter, rect, index);
}

void TreeView::set_pictures(const QStringList& names, const QColor& mask_colour) {
    pictures_ = load_masked(names, mask_colour);
    viewport()->update();
}

void TreeView::set_state_pictures(const QStringList& names, const QColor& mask_colour) {
    state_pictures_ = load_masked(names, mask_colour);
    viewport()->update();
}

QTreeWidgetItem* TreeView::line_of(int handle) const {
    if (handle == root_level) return invisibleRootItem();
    return has_item(handle) ? entries_[handle - 1].line : nullptr;
}

int TreeView::handle_of(const QTreeWidgetItem* line) {
    return line ? line->data(0, handle_role).toInt() : no_item;
}

int TreeView::insert_item_last(int parent, const TreeItem& item) {
    QTreeWidgetItem* branch = line_of(parent);
    if (!branch) return no_item;

    auto* line = new QTreeWidgetItem(branch, {item.label});
    entries_.push_back({item, line});
    const int handle = static_cast<int>(entries_.size());
    line->setData(0, handle_role, handle);
    return handle;
}

std::optional<TreeItem> TreeView::get_item(int handle) const {
    if (!has_item(handle)) return std::nullopt;
    return entries_[handle - 1].item;
}

void TreeView::set_item(int handle, const TreeItem& item) {
    if (!has_item(handle)) return;
    entries_[handle - 1].item = item;
    line_of(handle)->setText(0, item.label);
    viewport()->update();
}

void TreeView::delete_items() {
    entries_.clear();
    clear();
}

int TreeView::parent_of(int handle) const {
    if (!has_item(handle)) return no_item;
    const QTreeWidgetItem* branch = line_of(handle)->parent();
    return branch ? handle_of(branch) : root_level;
}

std::vector<int> TreeView::children_of(int handle) const {
    std::vector<int> handles;
    const QTreeWidgetItem* branch = line_of(handle);
    for (int child = 0; branch && child < branch->childCount(); ++child)
        handles.push_back(handle_of(branch->child(child)));
    return handles;
}

void TreeView::select_item(int handle) {
    if (!has_item(handle)) return;
    for (QTreeWidgetItem* branch = line_of(handle)->parent(); branch; branch = branch->parent())
        branch->setExpanded(true);
    setCurrentItem(line_of(handle));
}

QRect TreeView::state_picture_rect(int handle) const {
    return has_item(handle) ? state_area(visualItemRect(line_of(handle)), entries_[handle - 1].item) : QRect();
}

int TreeView::state_picture_at(QPoint point) const {
    const int handle = handle_of(itemAt(point));
    return state_picture_rect(handle).contains(point) ? handle : no_item;
}

}  // namespace perivane
