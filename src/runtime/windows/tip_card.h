#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRegion>

#include "runtime/drawing/system_look.h"

class QPainter;

namespace perivane {

/// A rectangle, or a rounded balloon with a stem that points at the tool.
enum class TipShape { plain, balloon };

/// The picture before a tip's title.
enum TipIcon { tti_none, tti_info, tti_warning, tti_error };

/// What a tip says and how it looks. It measures and paints itself, and leaves when and where to `TipWindow`.
class TipCard {
public:
    TipShape shape = TipShape::plain;
    QString text;
    QString title;  ///< without one there is no icon either
    TipIcon icon = tti_none;
    QFont font;
    QColor back_colour = system_colours::info_background;
    int max_width = 0;  ///< of the text; 0 or less for any
    Qt::LayoutDirection direction = Qt::LeftToRight;

    QSize size() const;
    /// The point that touches what the tip is about: the end of a balloon's stem, else the top left corner.
    QPoint hot_spot() const;
    /// The pixels that it covers.
    QRegion region() const;
    void paint(QPainter& painter) const;

private:
    QMargins margins() const;
    QFont title_font() const;
    QSize title_size() const;
    int title_indent() const;
    QPainterPath outline() const;
};

}  // namespace perivane
