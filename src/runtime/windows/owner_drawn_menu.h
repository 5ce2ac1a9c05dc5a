#pragma once

#include <QMenu>
#include <QProxyStyle>
#include <optional>

#include "runtime/core/object.h"
#include "runtime/drawing/canvas.h"

namespace perivane {

/// A request to paint one entry of a drop-down. Coordinates count from the inside of the drop-down's border.
struct DrawItem {
    int itemdata;  ///< the number under which the owner took the entry
    Rect rcitem;
    bool selected = false;
};

/// Measures and paints menu entries in place of the program's style. An entry that it does not know keeps the plain
/// look, and so do all its entries once it is gone.
class MenuOwner : public Object {
public:
    /// The room that the entry needs, or nothing for one that it does not know. The menu adds that of a check mark.
    virtual std::optional<QSize> of_measureitem(int itemdata) const = 0;
    /// False for an entry that it does not know.
    virtual bool of_drawitem(Canvas& canvas, const DrawItem& request) const = 0;

protected:
    /// Makes `entry` owner-drawn. Requests for it will carry `itemdata`, which must be above 0.
    void take(QAction& entry, int itemdata);
    /// The number under which this owner took `entry`; 0 when it has not.
    int item_data(const QAction& entry) const;
};

/// A menu whose entries can be owner-drawn.
class DropDown final : public QMenu {
protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};

/// The part of the program's style that hands a drop-down's entries to their owners.
class OwnerDrawStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace perivane
