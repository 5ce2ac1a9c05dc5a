#pragma once

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/core/bounds.h"
#include "runtime/core/value.h"

namespace perivane {

class DataStore;
class Row;

using RowTest = std::function<bool(const Row& row)>;

/// What a column holds.
struct DataType {
    enum Kind { text, integer, decimal, number, date_time, date };

    Kind kind = text;
    int length = 0;  ///< of a text; it is the database that refuses a longer one

    bool is_number() const { return kind == integer || kind == decimal || kind == number; }
    bool is_date() const { return kind == date_time || kind == date; }
    /// "char(10)", "long", "decimal(2)", "number", "datetime" or "date".
    QString name() const;
};

namespace type {
constexpr DataType text(int length) {
    return {DataType::text, length};
}
inline constexpr DataType integer{DataType::integer};
inline constexpr DataType decimal{DataType::decimal};
inline constexpr DataType number{DataType::number};
inline constexpr DataType date_time{DataType::date_time};
inline constexpr DataType date{DataType::date};
}  // namespace type

/// One value of every row, shown or not.
struct Column {
    QString name;
    DataType type;
    /// Of a new row.
    Value initial;
    bool starts_today = false;
};

/// An entry of a code table: the text that is shown for the value that is stored.
struct CodeEntry {
    QString display;
    QString value;
};

/// How a column is typed in. Make one with the functions of `edit`.
struct EditStyle {
    enum Kind { plain, date_mask, password, code_table, drop_down };

    Kind kind = plain;
    int limit = 0;  ///< the most characters that can be typed; 0 for any number
    QString mask;
    std::vector<CodeEntry> codes;
    QString list;  ///< the definition whose rows a drop-down offers
    QString display_column;
    QString data_column;
    bool free_typing = false;  ///< a drop-down also takes what it does not offer

    bool is_list() const { return kind == code_table || kind == drop_down; }
};

namespace edit {
EditStyle limited(int limit);
EditStyle date_mask(const QString& mask = "yyyy-mm-dd");
/// What is typed is hidden, and the cell always shows five stars. It is the save that hashes a typed password.
EditStyle password(int limit);
/// A fixed list whose entries are stored as they are shown.
EditStyle choice(const QStringList& entries);
EditStyle code_table(std::vector<CodeEntry> codes);
/// A list of the rows of another definition. Without `data_column` the displayed value is the stored one.
EditStyle drop_down(const QString& list, const QString& display_column, const QString& data_column = {},
                    bool free_typing = false);
}  // namespace edit

/// The part of a layout that an object stands in: over the rows, in each row, under them, or over everything.
enum class Band { header, detail, summary, foreground };
/// How a text sits in its box. `by_type` puts a number to the right, unless a list shows it, and all else to the left.
enum class Align { by_type, left, centre, right };

/// The face is the program's standard one when it is empty.
struct TextLook {
    QString face;
    int points = 9;
    bool bold = false;
};

/// What a computed field shows.
struct Formula {
    DataType type;
    std::function<Value(const DataStore& store, int row)> value;
};

/// Something that stands in a band. A column's object has the column's name, its heading or label that name and "_t".
struct LayoutObject {
    enum Kind { column, text, compute, line, bitmap };

    QString name;
    Kind kind = text;
    Band band = Band::detail;
    Bounds bounds;
    QString content;  ///< the words of a text, the file of a bitmap
    Align align = Align::by_type;
    TextLook look;
    QString format;  ///< of a date, such as "yyyy-mm-dd"; numbers show as their type does
    QString tag;
    bool visible = true;
    RowTest visible_if;  ///< hides it in the rows for which this is false
    int tab = 0;         ///< its place in the tab order; 0 takes no input
    bool protect = false;
    EditStyle edit;
    Formula formula;
};

/// Where everything stands. Make one with `list_layout` or `form_layout`.
struct Layout {
    bool is_form = false;  ///< shows one row at a time
    int header_height = 0;
    int detail_height = 0;
    int summary_height = 0;
    std::vector<LayoutObject> objects;
    /// Behind the headings on the screen, as 0xRRGGBB; without one they have the program's colour.
    std::optional<std::uint32_t> heading_colour;

    const LayoutObject* find(QAnyStringView name) const;
    LayoutObject* find(QAnyStringView name);
};

/// A line over the list at the top of every page, such as whose list it is. There is none while `text` is empty.
struct PageHeading {
    QString text;
    Bounds bounds;  ///< from the corner inside the margins; the list begins under it
    TextLook look;
};

/// How the rows are put on paper, and previewed. Margins are in layout units, zooms in per cent.
struct PrintSettings {
    enum Orientation { printer_default = 0, landscape = 1, portrait = 2 };

    int orientation = portrait;
    int paper_size = 0;  ///< the paper's code; 0 for the printer's own
    int margin_top = 151;
    int margin_bottom = 151;
    int margin_left = 173;
    int margin_right = 173;
    int zoom = 100;
    int copies = 1;
    QString page_range;
    bool preview = false;
    bool preview_rulers = false;
    int preview_zoom = 100;
    PageHeading heading;
};

/// A grid as plain data: where its rows come from and go to, and how they are shown.
struct Definition {
    /// Gives `columns`, in their order. Empty for rows that only the program makes.
    QString select;
    /// The names of the ":name" parameters of `select`, in the order in which `retrieve` is given their values.
    QStringList arguments;
    /// The table that the columns belong to. Changes are written to it only when `keys` are given.
    QString table;
    QStringList keys;
    /// The columns that are never written.
    QStringList unwritten;
    /// The columns that bookings move in the database, such as a balance. An UPDATE that writes one of them finds its
    /// row only while all of them hold what was read, so that a list read before a booking cannot write over it.
    QStringList guarded;
    std::vector<Column> columns;
    /// Applied after every retrieval, such as "czrq D, bh D".
    QString sort;
    /// What each column of `sort` holds in the rows that no row goes before. Those rows are, in the order read, the
    /// first of the list, so that a long list of them is painted while the rest is read. Another sort drops it.
    Values lowest_sort_key;
    RowTest filter;
    Layout layout;
    PrintSettings print;
    /// No field takes input.
    bool read_only = false;

    /// From 0; -1 when there is no such column.
    int column_index(QAnyStringView name) const;
    /// Of a column or a computed field.
    std::optional<DataType> type_of(const LayoutObject& object) const;
};

}  // namespace perivane
