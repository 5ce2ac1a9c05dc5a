#include "runtime/grid/band_painter.h"

#include <QPainterPath>

#include "runtime/drawing/pictures.h"

namespace perivane {
namespace {

void paint_text(QPainter& painter, const PlacedObject& placed, const QRect& rect, QString text, const QColor& colour) {
    if (text.isEmpty()) return;
    painter.setFont(placed.font);
    painter.setPen(colour);

    // A text that does not fit gives up its padding first; only then is it shortened, and visibly so.
    const QFontMetrics metrics = painter.fontMetrics();
    const int spare = rect.width() - metrics.horizontalAdvance(text);
    const int padding = std::clamp(spare / 2, 1, cell_padding);
    if (spare < 2) text = metrics.elidedText(text, Qt::ElideRight, rect.width() - 2);
    painter.drawText(rect.adjusted(padding, 0, -padding, 0),
                     static_cast<int>(placed.alignment | Qt::AlignVCenter) | Qt::TextSingleLine, text);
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
