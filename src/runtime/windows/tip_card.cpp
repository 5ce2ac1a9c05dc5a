#include "runtime/windows/tip_card.h"

#include <QApplication>
#include <QBitmap>
#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace perivane {
namespace {

constexpr int stem_x = 16;
constexpr int stem_size = 12;
constexpr int balloon_radius = 6;
constexpr int icon_size = 16;
constexpr int gap = 4;
constexpr int text_flags = Qt::AlignLeft | Qt::TextWordWrap;

QIcon picture_of(TipIcon icon) {
    switch (icon) {
        case tti_info: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
        case tti_warning: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        case tti_error: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
        default: return {};
    }
}

}  // namespace

QSize TipCard::size() const {
    const QRect room(0, 0, max_width > 0 ? max_width : QWIDGETSIZE_MAX, 0);
    const QSize body = QFontMetrics(font).boundingRect(room, text_flags, text).size();
    const QSize heading = title_size();
    const int least_width = shape == TipShape::balloon ? stem_x : 0;
    return QSize(std::max({body.width(), heading.width(), least_width}), body.height() + heading.height())
        .grownBy(margins());
}

QPoint TipCard::hot_spot() const {
    return {shape == TipShape::balloon ? stem_x : 0, 0};
}

// A mask, since not every desktop can show a translucent window.
QRegion TipCard::region() const {
    QBitmap mask(size());
    mask.clear();
    QPainter painter(&mask);
    painter.setPen(Qt::color1);
    painter.setBrush(Qt::color1);
    painter.drawPath(outline());
    painter.end();
    return mask;
}

void TipCard::paint(QPainter& painter) const {
    const QRect whole(QPoint(), size());
    painter.fillRect(whole, back_colour);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colours::grey_text);
    painter.drawPath(outline());

    const QRect inside = whole.marginsRemoved(margins());
    painter.setLayoutDirection(direction);
    painter.setPen(colours::text);
    painter.setFont(font);
    painter.drawText(inside.adjusted(0, title_size().height(), 0, 0), text_flags, text);
    if (title.isEmpty()) return;

    const QRect heading(inside.topLeft(), QSize(inside.width(), title_size().height() - gap));
    picture_of(icon).paint(&painter, {heading.topLeft(), QSize(icon_size, icon_size)});
    painter.setFont(title_font());
    painter.drawText(heading.adjusted(title_indent(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
}

QMargins TipCard::margins() const {
    return shape == TipShape::balloon ? QMargins(10, stem_size + 7, 10, 7) : QMargins(5, 3, 5, 3);
}

QFont TipCard::title_font() const {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

QSize TipCard::title_size() const {
    if (title.isEmpty()) return {0, 0};
    const QSize line = QFontMetrics(title_font()).size(0, title);
    return {title_indent() + line.width(), std::max(line.height(), icon_size) + gap};
}

int TipCard::title_indent() const {
    return icon == tti_none ? 0 : icon_size + gap;
}

QPainterPath TipCard::outline() const {
    const QRectF edge = QRectF(QPoint(), size()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    if (shape == TipShape::plain) {
        path.addRect(edge);
        return path;
    }
    path.addRoundedRect(edge.adjusted(0, stem_size, 0, 0), balloon_radius, balloon_radius);
    const QPointF end = hot_spot() + edge.topLeft();
    QPainterPath stem(end);
    stem.lineTo(end + QPointF(stem_size + 1, stem_size + 1));
    stem.lineTo(end + QPointF(0, stem_size + 1));
    stem.closeSubpath();
    return path.united(stem);
}

}  // namespace perivane
