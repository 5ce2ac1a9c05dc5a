/*
 * Breaks shapes into whole-pixel rectangles for the painter. Rect::span first orders the edges,
 * rounded_region and border_of then work out which pixels belong to a shape or its outline, and
 * fill_region paints them. Pictures take another path: render asks the icon for pixels at the
 * device's density, and stretch fits them to the rectangle.
 */
#include "runtime/drawing/canvas.h"

#include <cmath>

namespace perivane {
namespace {

/// The pixels of `region` that have a neighbour outside it.
QRegion border_of(const QRegion& region) {
    // A pixel is inner when its left, right, upper and lower neighbours all lie in the region;
    // diagonal neighbours do not count.
    return region -
           (region.translated(1, 0) & region.translated(-1, 0) & region.translated(0, 1) & region.translated(0, -1));
}

}  // namespace

QRect Rect::span() const {
    return {std::min(left, right), std::min(top, bottom), std::abs(width()), std::abs(height())};
}

QRegion rounded_region(const Rect& rect, int diameter) {
    const QRect whole = rect.span();
    // The radius never exceeds half a side, so opposite corners cannot overlap. A diameter of 0
    // gives 1 / 2 = 0, a plain rectangle.
    const int radius = std::min({diameter + 1, whole.width(), whole.height()}) / 2;

    QRegion region(whole.adjusted(0, radius, 0, -radius));
    for (int row = 0; row < radius; ++row) {
        const double rise = radius - row - 0.5;
        const int cut = static_cast<int>(std::lround(radius - std::sqrt(radius * radius - rise * rise)));
        // Each piece reaches from `row` down to its mirror row at the bottom, so one pass rounds
        // all four corners. With radius 2, row 0 is cut by 1 and row 1 by 0.
        region += whole.adjusted(cut, row, -cut, -row);
    }
    return region;
}

void Canvas::pixel(int x, int y, const QColor& colour) {
    fill({x, y, x + 1, y + 1}, colour);
}

void Canvas::line(QPoint from, QPoint to, const QColor& colour) {
    Q_ASSERT(from.x() == to.x() || from.y() == to.y());
    if (from == to) return;
    // One step back from `to`: a line from (2, 5) to (6, 5) ends at (5, 5). Equal points have
    // returned by now, as their length of 0 cannot divide.
    const QPoint last = to - (to - from) / (to - from).manhattanLength();
    painter_.fillRect(QRect::span(from, last), colour);
}

void Canvas::fill(const Rect& rect, const QColor& colour) {
    if (const QRect span = rect.span(); !span.isEmpty()) painter_.fillRect(span, colour);
}

void Canvas::fill_region(const QRegion& region, const QColor& colour) {
    for (const QRect& piece : region) painter_.fillRect(piece, colour);
}

void Canvas::frame_region(const QRegion& region, const QColor& colour) {
    fill_region(border_of(region), colour);
}

void Canvas::rectangle(const Rect& rect, const QColor& frame, const QColor& inside, int corner_diameter) {
    const QRegion shape = rounded_region(rect, corner_diameter);
    // The inside covers the whole shape, outline included, so the frame has to be painted after
    // it.
    fill_region(shape, inside);
    frame_region(shape, frame);
}

void Canvas::edge(const Rect& rect, Edge edge) {
    QColor lit = system_colours::button_highlight;
    QColor shaded = system_colours::button_shadow;
    if (edge == Edge::sunken) std::swap(lit, shaded);

    fill({rect.left, rect.top, rect.right, rect.top + 1}, lit);
    fill({rect.left, rect.top, rect.left + 1, rect.bottom}, lit);
    // Painted after the lit sides, the shaded ones take the top right and bottom left corner
    // pixels, which both pairs cover.
    fill({rect.left, rect.bottom - 1, rect.right, rect.bottom}, shaded);
    fill({rect.right - 1, rect.top, rect.right, rect.bottom}, shaded);
}

void Canvas::focus_rectangle(const Rect& rect) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    for (const QRect& side : border_of(rect.span())) {
        for (int y = side.top(); y <= side.bottom(); ++y) {
            for (int x = side.left(); x <= side.right(); ++x) {
                // Counting from the rectangle's own corner keeps the dots in place on it wherever
                // it moves.
                if ((x - rect.left + y - rect.top) % 2 == 0) pixel(x, y, colours::text);
            }
        }
    }
}

void Canvas::picture(const QIcon& picture, const Rect& rect) {
    stretch(render(picture, rect), rect);
}

void Canvas::greyed_picture(const QIcon& picture, const Rect& rect) {
    // The halved opacity needs a format with an alpha channel. A null picture has no pixels to
    // visit, and stretch skips it.
    QImage image = render(picture, rect).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            const int grey = qGray(colour);
            image.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(colour) / 2));
        }
    }
    stretch(image, rect);
}

void Canvas::text(const QString& text, const Rect& rect, const QColor& colour, Qt::Alignment alignment) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    painter_.save();
    painter_.setPen(colour);
    painter_.drawText(rect.span(), alignment.toInt() | Qt::TextSingleLine | Qt::TextShowMnemonic, text);
    painter_.restore();
}

QImage Canvas::render(const QIcon& picture, const Rect& rect) const {
    return picture.pixmap(rect.span().size(), painter_.device()->devicePixelRatioF()).toImage();
}

void Canvas::stretch(const QImage& image, const Rect& rect) {
    if (!image.isNull()) painter_.drawImage(rect.span(), image);
}

}  // namespace perivane
