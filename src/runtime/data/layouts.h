#pragma once

#include <vector>

#include "runtime/data/definition.h"

namespace perivane {

/// A column as it stands in a list or on a form, with its heading or label. Widths are in layout units.
struct Field {
    QString name;
    QString heading;
    int width = 400;
    int tab = 0;  ///< its place in the tab order; 0 takes no input
    EditStyle edit;
    QString format;  ///< of a date; the edit mask when it is not given
    Align align = Align::by_type;
    RowTest visible_if;
    /// Makes the field a computed one, which needs no column.
    Formula formula;
};

/// The line under the last row of a list.
struct Totals {
    QString label;
    QString label_under;  ///< the field
    /// The fields that are summed, into `compute_1`, `compute_2` and so on.
    QStringList sums;
};

/// A line of headings over one line for each row, the fields side by side from the left edge.
Layout list_layout(const std::vector<Field>& fields, const Totals& totals = {});

/// How `form_layout` arranges the labels and fields of a form.
struct FormStyle {
    int label_width = 380;
    int line_height = 160;
    /// Lines rule the form into a table.
    bool ruled = false;
    /// Stands across the top.
    QString caption;
    TextLook caption_look;
};

/// One row on a form: lines of fields, each field to the right of its label.
Layout form_layout(const std::vector<std::vector<Field>>& lines, const FormStyle& style = {});

/// The row's place in the list, from 1.
Formula row_number();

}  // namespace perivane
