#include "runtime/windows/owner_drawn_menu.h"

#include <QStyleOption>

namespace perivane {
namespace {

/// Keeps the entries off the drop-down's border.
constexpr int margin = 2;

/// What an owner-drawn entry holds as its data.
struct Mark {
    Ref<MenuOwner> owner;
    int itemdata = 0;
};

Mark mark_of(const QAction* entry) {
    return entry ? entry->data().value<Mark>() : Mark();
}

const QAction* entry_of(const QStyleOption& option) {
    return qobject_cast<const QAction*>(option.styleObject);
}

bool let_owner_draw(const QStyleOption& option, QPainter& painter) {
    const Mark mark = mark_of(entry_of(option));
    if (!mark.owner) return false;

    painter.save();
    painter.translate(margin, margin);
    Canvas canvas(painter);
    const bool drawn = mark.owner->of_drawitem(canvas, {.itemdata = mark.itemdata,
                                                        .rcitem = Rect::of(option.rect).moved(-margin, -margin),
                                                        .selected = option.state.testFlag(QStyle::State_Selected)});
    painter.restore();
    return drawn;
}

}  // namespace

void MenuOwner::take(QAction& entry, int itemdata) {
    entry.setData(QVariant::fromValue(Mark{this, itemdata}));
}

int MenuOwner::item_data(const QAction& entry) const {
    const Mark mark = mark_of(&entry);
    return mark.owner.get() == this ? mark.itemdata : 0;
}

void DropDown::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    // Nothing else in the option tells the style which entry it describes.
    option->styleObject = const_cast<QAction*>(action);
}

int OwnerDrawStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    return metric == PM_MenuHMargin || metric == PM_MenuVMargin ? margin
                                                                : QProxyStyle::pixelMetric(metric, option, widget);
}

QSize OwnerDrawStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                       const QWidget* widget) const {
    const Mark mark = type == CT_MenuItem ? mark_of(entry_of(*option)) : Mark();
    const auto measured = mark.owner ? mark.owner->of_measureitem(mark.itemdata) : std::nullopt;
    return measured ? *measured + QSize(system_metrics::menu_check.width(), 0)
                    : QProxyStyle::sizeFromContents(type, option, size, widget);
}

void OwnerDrawStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element != CE_MenuItem || !let_owner_draw(*option, *painter)) {
        return QProxyStyle::drawControl(element, option, painter, widget);
    }
    if (entry_of(*option)->menu()) {
        QStyleOption arrow = *option;
        arrow.rect.setLeft(arrow.rect.right() - system_metrics::menu_check.width());
        drawPrimitive(PE_IndicatorArrowRight, &arrow, painter, widget);
    }
}

}  // namespace perivane
