#include "runtime/grid/band_painter.h"

#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <optional>

#include "runtime/drawing/pictures.h"

namespace perivane {
namespace {

/// A line of text laid out once, for its width and for its painting, which is to the pixel what
/// `QPainter::drawText(room, alignment | Qt::AlignVCenter | Qt::TextSingleLine, text)` paints. Measuring the text and
/// then drawing it that way lays it out twice, which is most of the time that a page of a list takes to paint.
class OneLine {
public:
    OneLine(const QString& text, const QPainter& painter) : layout_(text, painter.font()) {
        QTextOption option;
        option.setTextDirection(painter.layoutDirection());
        option.setAlignment(Qt::AlignLeft);
        layout_.setTextOption(option);
        layout_.setCacheEnabled(true);
        layout_.beginLayout();
        line_ = layout_.createLine();
        line_.setLineWidth(0x01000000);  // no wrapping
        line_.setPosition({0, 0});
        layout_.endLayout();
    }

    /// As `QFontMetrics::horizontalAdvance` gives it.
    int width() const { return qRound(line_.naturalTextWidth()); }

    /// Whether the text needs nothing of what Qt's drawing does beyond this: replacing tabs and line ends, choosing
    /// among the variants of a text, drawing a font's lines after the text, and leaving trailing spaces out of the
    /// width that places it.
    static bool is_plain(const QString& text, const QFont& font) {
        const bool has_lines = font.underline() || font.overline() || font.strikeOut();
        const bool ends_in_space = !text.isEmpty() && text.back().isSpace();
        return !has_lines && !ends_in_space && std::ranges::none_of(text, [](QChar c) {
            return c == u'\t' || c == u'\n' || c == u'\r' || c == u'\x9c';
        });
    }

    void paint(QPainter& painter, const QRect& room, Qt::Alignment alignment) const {
        const qreal height = line_.ascent() + line_.descent();  // unrounded, as Qt centres it
        const qreal width = line_.naturalTextWidth();
        const qreal top = room.y() + (room.height() - height) / 2;
        qreal left = 0;
        if (alignment & Qt::AlignRight) {
            left = room.width() - line_.horizontalAdvance();
        } else if (alignment & Qt::AlignHCenter) {
            left = (room.width() - line_.horizontalAdvance()) / 2;
        }
        const qreal bounds_left = alignment & Qt::AlignRight     ? room.width() - width
                                  : alignment & Qt::AlignHCenter ? (room.width() - width) / 2
                                                                 : 0;
        const bool clips = !QRectF(room).contains(QRectF(room.x() + bounds_left, top, width, height));
        if (clips) {
            painter.save();
            painter.setClipRect(room, Qt::IntersectClip);
        }
        line_.draw(&painter, {room.x() + left, top});
        if (clips) painter.restore();
    }

private:
    QTextLayout layout_;
    QTextLine line_;
};

}  // namespace

void paint_cell_text(QPainter& painter, const QRect& rect, Qt::Alignment alignment, QString text) {
    if (text.isEmpty()) return;
    std::optional<OneLine> line;
    if (OneLine::is_plain(text, painter.font())) line.emplace(text, painter);
    const int width = line ? line->width() : painter.fontMetrics().horizontalAdvance(text);

    // A text that does not fit gives up its padding first; only then is it shortened, and visibly so.
    const int spare = rect.width() - width;
    const int padding = std::clamp(spare / 2, 1, cell_padding);
    const QRect room = rect.adjusted(padding, 0, -padding, 0);
    if (line && spare >= 2) return line->paint(painter, room, alignment);
    if (spare < 2) text = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width() - 2);
    painter.drawText(room, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, text);
}

namespace {

void paint_text(QPainter& painter, const PlacedObject& placed, const QRect& rect, const QString& text,
                const QColor& colour) {
    if (text.isEmpty()) return;
    painter.setFont(placed.font);
    painter.setPen(colour);
    paint_cell_text(painter, rect, placed.alignment, text);
}

/// Paints the box of a field on a form, and returns the room for its text.
QRect paint_form_field(QPainter& painter, const QRect& rect, bool editable, bool offers_list) {
    painter.setPen(editable ? colours::border : colours::grid_line);
    painter.setBrush(editable ? colours::window : colours::button_face);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    if (!editable || !offers_list) return rect;
    paint_list_arrow(painter, rect);
    return rect.adjusted(0, 0, -list_arrow_width, 0);
}

/// The lines under a band of a list and between its columns.
void paint_list_rules(QPainter& painter, const Arrangement& arrangement, const QRect& band, const QColor& colour) {
    painter.fillRect(band.left(), band.bottom(), band.width(), 1, colour);
    for (const PlacedObject& placed : arrangement.objects()) {
        if (placed.object->band == Band::detail)
            painter.fillRect(placed.rect.right(), band.top(), 1, band.height(), colour);
    }
}

}  // namespace

void paint_band(QPainter& painter, const DataStore& store, const Arrangement& arrangement, Band band, int row, int y,
                const BandLook& look) {
    const QRect whole(0, y, arrangement.width(), arrangement.height_of(band));
    if (band != Band::foreground) {
        if (whole.isEmpty()) return;
        if (look.back.isValid()) painter.fillRect(whole, look.back);
        if (!arrangement.is_form()) paint_list_rules(painter, arrangement, whole, look.rule);
    }

    for (const PlacedObject& placed : arrangement.objects()) {
        const LayoutObject& object = *placed.object;
        if (object.band != band || !store.is_visible(row, object)) continue;

        QRect rect = placed.rect.translated(0, y);
        if (object.kind == LayoutObject::line) {
            painter.fillRect(rect.adjusted(0, 0, 1, 1), look.rule);
        } else if (object.kind == LayoutObject::bitmap) {
            load_picture(object.content).paint(&painter, rect);
        } else {
            if (arrangement.is_form() && object.kind == LayoutObject::column) {
                rect = paint_form_field(painter, rect, takes_input(store, row, object), object.edit.is_list());
            }
            paint_text(painter, placed, rect, store.display_text(row, object), look.text);
        }
    }
}

bool takes_input(const DataStore& store, int row, const LayoutObject& object) {
    return object.kind == LayoutObject::column && object.tab > 0 && !object.protect && !store.definition().read_only &&
           store.has_row(row) && store.is_visible(row, object);
}

void paint_list_arrow(QPainter& painter, const QRect& field) {
    const QPointF centre(field.right() - list_arrow_width / 2.0, field.top() + field.height() / 2.0);
    QPainterPath arrow(centre + QPointF(-4, -2));
    arrow.lineTo(centre + QPointF(4, -2));
    arrow.lineTo(centre + QPointF(0, 3));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(arrow, colours::highlight);
    painter.restore();
}

}  // namespace perivane
