#pragma once

#include <QFont>
#include <QRect>
#include <vector>

#include "runtime/data/definition.h"

namespace perivane {

/// An object of a layout, ready to be painted.
struct PlacedObject {
    const LayoutObject* object;
    QRect rect;  ///< within its band
    Qt::Alignment alignment;
    QFont font;
};

/// A layout in pixels. In a list, a hidden column takes its heading and its total along and leaves no gap.
/// It points into the definition, so make it anew whenever that changes.
class Arrangement {
public:
    Arrangement() = default;
    explicit Arrangement(const Definition& definition);

    bool is_form() const { return is_form_; }
    int width() const { return width_; }
    int height_of(Band band) const;

    const std::vector<PlacedObject>& objects() const { return objects_; }
    const PlacedObject* find(const QString& name) const;
    /// `point` counts from the corner of the band.
    const PlacedObject* object_at(Band band, QPoint point) const;

    /// What lies between `left` and `left + width`, moved to the left edge.
    Arrangement strip(int left, int width) const;

private:
    bool is_form_ = false;
    int width_ = 0;
    int header_height_ = 0;
    int detail_height_ = 1;
    int summary_height_ = 0;
    std::vector<PlacedObject> objects_;
};

}  // namespace perivane
