#pragma once

#include <QIcon>
#include <QPainter>
#include <QRegion>

#include "runtime/drawing/system_look.h"

namespace perivane {

/// A rectangle by its edges, in pixels. Unlike a `QRect`'s, its right and bottom edges lie outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Rect of(const QRect& rect) {
        return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
    }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    /// Each edge moved to the right, or down, by its own amount.
    Rect adjusted(int by_left, int by_top, int by_right, int by_bottom) const {
        return {left + by_left, top + by_top, right + by_right, bottom + by_bottom};
    }
    Rect moved(int across, int down) const { return adjusted(across, down, across, down); }
    Rect inset(int margin) const { return adjusted(margin, margin, -margin, -margin); }
    /// The pixels between the edges, whichever way round those lie.
    QRect span() const;

    bool operator==(const Rect&) const = default;
};

/// `rect` less its corners, which are rounded by a circle of `diameter` pixels. A diameter of 3 or 4 takes away just
/// the four corner pixels.
QRegion rounded_region(const Rect& rect, int diameter);

/// Whether a frame looks as if it stood out of the surface or lay in it.
enum class Edge { raised, sunken };

/// Paints to the pixel on a painter. Shapes are made of whole pixels, so they stay sharp at any display scale; text and
/// pictures use the display's full density. Every call names its own colours, and none changes the painter's settings.
class Canvas {
public:
    explicit Canvas(QPainter& painter) : painter_(painter) {}

    void pixel(int x, int y, const QColor& colour);
    /// A horizontal or vertical line, without its last point.
    void line(QPoint from, QPoint to, const QColor& colour);
    /// Fills the span between the edges, also when the top lies below the bottom.
    void fill(const Rect& rect, const QColor& colour);
    /// Fills `region`, or just its outermost pixels.
    void fill_region(const QRegion& region, const QColor& colour);
    void frame_region(const QRegion& region, const QColor& colour);
    /// A frame of one pixel just inside `rect`, filled. The corners are as those of `rounded_region`.
    void rectangle(const Rect& rect, const QColor& frame, const QColor& inside, int corner_diameter = 0);
    /// A bevel of one pixel just inside `rect`.
    void edge(const Rect& rect, Edge edge);
    /// The dotted frame that marks the keyboard focus, just inside `rect`.
    void focus_rectangle(const Rect& rect);

    /// Stretches `picture` over `rect`. A null picture draws nothing.
    void picture(const QIcon& picture, const Rect& rect);
    /// The same without its colours, for a disabled control.
    void greyed_picture(const QIcon& picture, const Rect& rect);

    /// One line in the painter's font, clipped to `rect`. "&" underlines the next character, and "&&" shows one "&".
    void text(const QString& text, const Rect& rect, const QColor& colour,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    QFont font() const { return painter_.font(); }

private:
    QImage render(const QIcon& picture, const Rect& rect) const;
    void stretch(const QImage& image, const Rect& rect);

    QPainter& painter_;
};

}  // namespace perivane
