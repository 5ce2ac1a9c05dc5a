/*
 * Places fields as objects in a Layout, either as a list with optional headings above the row line
 * or as a form with labels beside the fields. Both builders walk the fields from the left with a
 * running x, the form also with a running y, and add the objects as they go. The totals take their
 * positions from objects already in the layout, so they are added after the fields.
 */
#include "runtime/data/layouts.h"

#include <algorithm>

#include "runtime/core/script.h"
#include "runtime/data/data_store.h"

namespace perivane {
namespace {

constexpr int heading_height = 96;
constexpr int row_height = 88;

constexpr int form_margin = 18;
constexpr int field_height = 96;
constexpr int field_gap = 27;
constexpr int caption_height = 150;

// A field with a formula becomes a computed object, any other a column. An empty format falls back
// to the edit mask.
LayoutObject field_object(const Field& field, const Bounds& bounds) {
    return {.name = field.name,
            .kind = field.formula.value ? LayoutObject::compute : LayoutObject::column,
            .bounds = bounds,
            .align = field.align,
            .format = field.format.isEmpty() ? field.edit.mask : field.format,
            .visible_if = field.visible_if,
            .tab = field.tab,
            .edit = field.edit,
            .formula = field.formula};
}

LayoutObject text_object(const QString& name, const QString& text, Band band, const Bounds& bounds, Align align) {
    return {.name = name, .band = band, .bounds = bounds, .content = text, .align = align};
}

// Needs the field objects to be in the layout already, because each total copies x and width from
// the field above it. A name that is not found throws ScriptError.
void add_totals(Layout& layout, const Totals& totals) {
    const auto under = [&](const QString& field) {
        const LayoutObject* object = layout.find(field);
        if (!object) throw ScriptError("the totals line names no field: " + field);
        return Bounds{object->bounds.x, 0, object->bounds.width, heading_height};
    };
    layout.summary_height = heading_height;
    layout.objects.push_back(text_object("t_1", totals.label, Band::summary, under(totals.label_under), Align::centre));
    for (int number = 1; const QString& column : totals.sums) {
        // Captures the column name by copy, because the formula lives on in the layout after this
        // loop. It sums over the store, so the row does not matter.
        const auto sum = [column](const DataStore& store, int /*row*/) { return store.sum(column); };
        layout.objects.push_back({.name = "compute_" + QString::number(number++),
                                  .kind = LayoutObject::compute,
                                  .band = Band::summary,
                                  .bounds = under(column),
                                  .formula = {type::decimal, sum}});
    }
}

}  // namespace

Layout list_layout(const std::vector<Field>& fields, const Totals& totals) {
    // One heading is enough to give the header its height; with none the header is 0 high and
    // fields without a heading get no text object.
    const bool has_headings = std::ranges::any_of(fields, [](const Field& field) { return !field.heading.isEmpty(); });
    Layout layout{.header_height = has_headings ? heading_height : 0, .detail_height = row_height};
    int x = 0;
    for (const Field& field : fields) {
        if (!field.heading.isEmpty()) {
            layout.objects.push_back(text_object(field.name + "_t", field.heading, Band::header,
                                                 {x, 0, field.width, heading_height}, Align::centre));
        }
        layout.objects.push_back(field_object(field, {x, 0, field.width, row_height}));
        x += field.width;
    }
    // Without sums there is no summary line, even if a label is given.
    if (!totals.sums.isEmpty()) add_totals(layout, totals);
    return layout;
}

Layout form_layout(const std::vector<std::vector<Field>>& lines, const FormStyle& style) {
    Layout layout{.is_form = true};
    std::vector<Bounds> rules;
    const int top = form_margin + (style.caption.isEmpty() ? 0 : caption_height);
    int right = 0;
    int y = top;
    for (const auto& line : lines) {
        int x = form_margin;
        // Centres the field in its line: with a line height of 160 the field starts (160 - 96) / 2
        // = 32 below the top of the line.
        const int field_y = y + (style.line_height - field_height) / 2;
        for (const Field& field : line) {
            rules.push_back({x, y, 0, style.line_height});
            layout.objects.push_back(text_object(field.name + "_t", field.heading, Band::detail,
                                                 {x, field_y, style.label_width, field_height}, Align::right));
            // With the default widths the first label stands at 18, its field at 18 + 380 + 27 =
            // 425 and the next label at 425 + 400 + 27 = 852.
            x += style.label_width + field_gap;
            layout.objects.push_back(field_object(field, {x, field_y, field.width, field_height}));
            x += field.width + field_gap;
        }
        // The widest line decides the right edge, which includes the gap after its last field.
        right = std::max(right, x);
        y += style.line_height;
    }
    layout.detail_height = y + form_margin;

    if (!style.caption.isEmpty()) {
        layout.objects.push_back(
            text_object("t_1", style.caption, Band::detail, {0, form_margin, right, caption_height}, Align::centre));
        // Relies on the caption being the object added last.
        layout.objects.back().look = style.caption_look;
    }
    if (style.ruled) {
        rules.push_back({right, top, 0, y - top});
        // The bound is inclusive, so the last line also gets a rule below it: two lines of 160
        // from 18 give rules at 18, 178 and 338. The line height must be positive for the loop to
        // end.
        for (int rule_y = top; rule_y <= y; rule_y += style.line_height)
            rules.push_back({form_margin, rule_y, right - form_margin, 0});
        for (int number = 1; const Bounds& rule : rules) {
            layout.objects.push_back(
                {.name = "l_" + QString::number(number++), .kind = LayoutObject::line, .bounds = rule});
        }
    }
    return layout;
}

Formula row_number() {
    return {type::integer, [](const DataStore& /*store*/, int row) { return Value(row); }};
}

}  // namespace perivane
