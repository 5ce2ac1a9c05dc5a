#pragma once

#include "runtime/drawing/fonts.h"
#include "runtime/windows/edit_mask.h"
#include "runtime/windows/plain_controls.h"

namespace perivane::controls {

/// A `Field` that is light yellow while it has the focus, and white afterwards.
template <std::derived_from<Control> Field>
class FocusColoured : public Field {
public:
    FocusColoured() {
        this->setFont(make_font("Arial", 12));
        this->on_getfocus = [this] { this->set_back_colour(QColor(255, 255, 151)); };
        this->on_losefocus = [this] { this->set_back_colour(Qt::white); };
    }
};

using uo_bz_edit = FocusColoured<SingleLineEdit>;
using uo_bz_editmask = FocusColoured<EditMask>;

/// A list with pictures, whose text can also be typed.
class uo_bz_dropdownpicture final : public FocusColoured<DropDownPictureListBox> {
public:
    uo_bz_dropdownpicture();

    /// Appends an item with picture number `picture` of `picturename`, counted from 1.
    void add_pictured_item(const QString& text, int picture);

    QStringList picturename{"Custom039!"};
};

}  // namespace perivane::controls
