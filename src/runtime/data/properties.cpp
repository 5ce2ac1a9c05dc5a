/*
 * Reads and changes a definition through property texts such as "kh_t.Text". Path splits a text
 * into owner and property and finds the entry in one of two tables, one for the grid as a whole
 * and one for its objects and columns. describe_property calls the entry's getter with a Subject,
 * while apply_commands reads commands one after another and hands each value to the entry's
 * setter. Besides assignments, commands can create bitmaps and destroy objects. The first command
 * that fails ends the run, and the changes made before it stay.
 */
#include "runtime/data/properties.h"

#include <QRegularExpression>
#include <map>

#include "runtime/data/command_reader.h"
#include "runtime/data/data_store.h"

namespace perivane {
namespace {

// The answer when there is no such property or owner, or when the property does not apply to this
// kind of object.
const QString missing = "!";
// The answer when the property is known but has nothing to show, for instance the position of a
// column without an object.
const QString without_value = "?";

/// What a property belongs to. A column that is not shown has no object, and a text has no column.
struct Subject {
    // Held by reference, so a Subject must not outlive the definition.
    const Definition& definition;
    const LayoutObject* object = nullptr;
    const Column* column = nullptr;
};

/// How one entry of the table of properties is read and written.
struct Property {
    std::function<QString(const Subject&)> get;
    /// False when the text is no value for it. Empty for a property that is only read.
    std::function<bool(Definition&, LayoutObject*, const QString&)> set;
};

using PropertyTable = std::map<QString, Property>;

// The overloads of assign turn a text into the type of the member and return false when it is no
// value of that type. Any text is a value for a string.
bool assign(QString& target, const QString& text) {
    target = text;
    return true;
}

// Writes the target before it checks, so a refused text still changes it: "abc" leaves 0, and
// "2000000" is stored although the result is false.
bool assign(int& target, const QString& text) {
    constexpr int largest = 1'000'000;
    bool is_number = false;
    target = text.toInt(&is_number);
    return is_number && target >= -largest && target <= largest;
}

// Takes yes, true and 1 or no, false and 0 in any case. A text that is neither leaves the target
// false and is refused.
bool assign(bool& target, const QString& text) {
    target = QStringList{"yes", "true", "1"}.contains(text, Qt::CaseInsensitive);
    return target || QStringList{"no", "false", "0"}.contains(text, Qt::CaseInsensitive);
}

QString to_text(const QString& text) {
    return text;
}
QString to_text(int number) {
    return QString::number(number);
}
QString to_text(bool flag) {
    return flag ? "yes" : "no";
}

/// A property that is the member of the definition which `member` picks.
template <class Pick>
Property of_grid(Pick member) {
    // The same `member` is called with a const definition here and with a mutable one in the
    // setter, which is why the functions passed in take `auto&`.
    return {[=](const Subject& subject) { return to_text(member(subject.definition)); },
            [=](Definition& definition, LayoutObject* /*object*/, const QString& text) {
                return assign(member(definition), text);
            }};
}

template <class Member>
Property of_print(Member PrintSettings::*member) {
    // The return type must be a reference. With plain `auto` the setter would get a copy of the
    // member and the definition would stay as it was.
    return of_grid([=](auto& definition) -> auto& { return definition.print.*member; });
}

template <class Pick>
Property of_object(Pick member) {
    const auto get = [=](const Subject& subject) {
        if (!subject.object) return without_value;
        const auto& value = member(*subject.object);
        // Flags of objects read as 1 or 0, whereas those of the grid go through to_text(bool) and
        // read as yes or no.
        if constexpr (std::is_same_v<decltype(value), const bool&>)
            return to_text(value ? 1 : 0);
        else
            return to_text(value);
    };
    // Dereferences the object unchecked. set_property makes sure there is one before it calls, and
    // create_bitmap passes its own.
    return {get, [=](Definition& /*definition*/, LayoutObject* object, const QString& text) {
                return assign(member(*object), text);
            }};
}

/// The content of an object of one kind, which other kinds do not have.
Property content_of(LayoutObject::Kind kind) {
    return {[=](const Subject& subject) {
                return subject.object && subject.object->kind == kind ? subject.object->content : missing;
            },
            [=](Definition& /*definition*/, LayoutObject* object, const QString& text) {
                // The kind is tested first, so an object of another kind keeps its content and the
                // command fails.
                return object->kind == kind && assign(object->content, text);
            }};
}

// Has a getter and no setter, so set_property refuses to write these. Objects with another edit
// style answer "?".
Property of_drop_down(QString EditStyle::*member) {
    return {[=](const Subject& subject) {
        return subject.object && subject.object->edit.kind == EditStyle::drop_down ? subject.object->edit.*member
                                                                                   : without_value;
    }};
}

// The position of a name is the number of its Band, since set_band casts the index and the getter
// of "band" goes the other way. The order here must follow the enumeration.
const QStringList band_names{"header", "detail", "summary", "foreground"};
// Indexed by LayoutObject::Kind, so its order must follow that enumeration too.
const QStringList kind_names{"column", "text", "compute", "line", "bitmap"};

// The names stand in the order of the layout's objects, separated by tabs.
QString object_names(const Subject& subject) {
    QStringList names;
    for (const LayoutObject& object : subject.definition.layout.objects) names << object.name;
    return names.join('\t');
}

// A column's own type comes first. Without a column the object is dereferenced unchecked, which
// holds because describe_property turns away a subject that has neither.
QString column_type(const Subject& subject) {
    if (subject.column) return subject.column->type.name();
    return subject.object->kind == LayoutObject::compute ? subject.object->formula.type.name() : missing;
}

// With the table "orders" the column "id" gives "orders.id"; without a table it gives just "id".
QString database_name(const Subject& subject) {
    if (!subject.column) return missing;
    return subject.definition.table.isEmpty() ? subject.column->name
                                              : subject.definition.table + '.' + subject.column->name;
}

QString code_table_text(const Subject& subject) {
    if (!subject.column) return missing;
    if (!subject.object || subject.object->edit.codes.empty()) return without_value;
    QString text;
    // Each entry ends in a slash, the last one too: Yes with the value 1 and No with 0 give "Yes",
    // tab, "1/No", tab, "0/".
    for (const CodeEntry& code : subject.object->edit.codes) text += code.display + '\t' + code.value + '/';
    return text;
}

// Unlike the numbers and flags, an unknown name leaves the old band in place.
bool set_band(Definition& /*definition*/, LayoutObject* object, const QString& text) {
    const qsizetype band = band_names.indexOf(text.toLower());
    if (band >= 0) object->band = static_cast<Band>(band);
    return band >= 0;
}

const PropertyTable& grid_properties() {
    // Built at the first call and kept from then on, so the pointer that Path takes into it stays
    // valid. The keys must be in lower case, because Path looks them up that way.
    static const PropertyTable table{
        {"objects", {object_names}},
        {"column.count", {[](const Subject& subject) { return QString::number(subject.definition.columns.size()); }}},
        {"readonly", of_grid([](auto& definition) -> auto& { return definition.read_only; })},
        {"table.select", of_grid([](auto& definition) -> auto& { return definition.select; })},
        {"zoom", of_print(&PrintSettings::zoom)},
        {"print.orientation", of_print(&PrintSettings::orientation)},
        {"print.paper.size", of_print(&PrintSettings::paper_size)},
        {"print.margin.top", of_print(&PrintSettings::margin_top)},
        {"print.margin.bottom", of_print(&PrintSettings::margin_bottom)},
        {"print.margin.left", of_print(&PrintSettings::margin_left)},
        {"print.margin.right", of_print(&PrintSettings::margin_right)},
        {"print.copies", of_print(&PrintSettings::copies)},
        {"print.page.range", of_print(&PrintSettings::page_range)},
        {"print.preview", of_print(&PrintSettings::preview)},
        {"print.preview.rulers", of_print(&PrintSettings::preview_rulers)},
        {"print.preview.zoom", of_print(&PrintSettings::preview_zoom)},
    };
    return table;
}

const PropertyTable& object_properties() {
    // Serves columns without an object as well, so a getter here has to expect a null object or a
    // null column, though not both at once.
    static const PropertyTable table{
        {"name", {[](const Subject& subject) { return subject.object ? subject.object->name : subject.column->name; }}},
        {"type", {[](const Subject& subject) {
             return kind_names[subject.object ? subject.object->kind : LayoutObject::column];
         }}},
        {"band",
         {[](const Subject& subject) {
              return subject.object ? band_names[static_cast<int>(subject.object->band)] : without_value;
          },
          set_band}},
        {"coltype", {column_type}},
        {"dbname", {database_name}},
        {"values", {code_table_text}},
        {"text", content_of(LayoutObject::text)},
        {"filename", content_of(LayoutObject::bitmap)},
        {"x", of_object([](auto& object) -> auto& { return object.bounds.x; })},
        {"y", of_object([](auto& object) -> auto& { return object.bounds.y; })},
        {"width", of_object([](auto& object) -> auto& { return object.bounds.width; })},
        {"height", of_object([](auto& object) -> auto& { return object.bounds.height; })},
        {"visible", of_object([](auto& object) -> auto& { return object.visible; })},
        {"protect", of_object([](auto& object) -> auto& { return object.protect; })},
        {"tabsequence", of_object([](auto& object) -> auto& { return object.tab; })},
        {"format", of_object([](auto& object) -> auto& { return object.format; })},
        {"tag", of_object([](auto& object) -> auto& { return object.tag; })},
        {"dddw.name", of_drop_down(&EditStyle::list)},
        {"dddw.datacolumn", of_drop_down(&EditStyle::data_column)},
        {"dddw.displaycolumn", of_drop_down(&EditStyle::display_column)},
    };
    return table;
}

/// "kh_t.Text" taken apart: whose property it is, and which.
struct Path {
    // Splits at the first dot and ignores case: "DataWindow.Print.Margin.Top" has the owner
    // "datawindow" and the property "print.margin.top".
    Path(const Definition& definition, const QString& text) : owner(text.trimmed().section('.', 0, 0).toLower()) {
        // "#2" names a column by number. An owner without the sign goes on with 0, for which
        // index_in has to give a negative index, or a plain name would be replaced by that of a
        // column.
        const int number = owner.startsWith('#') ? owner.mid(1).toInt() : 0;
        if (const int index = ColumnRef(number).index_in(definition); index >= 0)
            owner = definition.columns[index].name;
        const PropertyTable& table = is_grid() ? grid_properties() : object_properties();
        const auto found = table.find(text.trimmed().section('.', 1).toLower());
        // Stays null for an unknown property, which the callers test before they use it.
        if (found != table.end()) property = &found->second;
    }

    bool is_grid() const { return owner == "datawindow"; }

    QString owner;
    const Property* property = nullptr;
};

// Answers texts like "Evaluate('LookupDisplay(kh)', 3)" with what kh displays in row 3. Any other
// text gives nullopt, so that the caller goes on to read it as a path; an unknown object or row
// gives "!".
std::optional<QString> evaluate_lookup(const DataStore& store, const QString& expression) {
    static const QRegularExpression form(R"(\A\s*Evaluate\(\s*'LookupDisplay\(\s*(\w+)\s*\)'\s*,\s*(\d+)\s*\)\s*\z)",
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = form.match(expression);
    if (!match.hasMatch()) return std::nullopt;
    const LayoutObject* object = store.definition().layout.find(match.capturedView(1));
    const int row = match.capturedView(2).toInt();
    return object && store.has_row(row) ? store.display_text(row, *object) : missing;
}

// Fails for an unknown property, one without a setter, an owner without an object, or a text that
// the setter refuses. A column that is not shown can thus be described but not changed.
bool set_property(Definition& definition, const QString& path_text, const QString& value) {
    const Path path(definition, path_text);
    LayoutObject* object = definition.layout.find(path.owner);
    // The order of the tests matters: the property and its setter are checked before the call, and
    // only grid properties, whose setters ignore the object, may go on with a null one.
    return path.property && path.property->set && (path.is_grid() || object) &&
           path.property->set(definition, object, value);
}

/// create bitmap(name=value ...)
bool create_bitmap(Definition& definition, CommandReader& reader) {
    if (reader.word().toLower() != "bitmap" || !reader.take('(')) return false;
    // Collected apart from the layout and added at the end, so a command that fails halfway leaves
    // no object behind.
    LayoutObject bitmap{.kind = LayoutObject::bitmap};
    while (!reader.take(')')) {
        const QString name = reader.word().toLower();
        const std::optional<QString> value = reader.take('=') ? reader.value() : std::nullopt;
        if (!value) return false;
        // Handled here because "name" has no setter in the table, which keeps existing objects
        // from being renamed.
        if (name == "name") {
            bitmap.name = *value;
        } else if (name != "border") {  // a bitmap is drawn without one
            // The kind is already bitmap, so "filename" is accepted here while "text" is refused
            // by its setter.
            const auto found = object_properties().find(name);
            if (found == object_properties().end() || !found->second.set ||
                !found->second.set(definition, &bitmap, *value))
                return false;
        }
    }
    // The name has to be given and still free, since later commands find the object by it.
    if (bitmap.name.isEmpty() || definition.layout.find(bitmap.name)) return false;
    definition.layout.objects.push_back(std::move(bitmap));
    return true;
}

bool apply_command(Definition& definition, CommandReader& reader) {
    const QString word = reader.word();
    if (word.toLower() == "create") return create_bitmap(definition, reader);
    if (word.toLower() == "destroy") {
        const LayoutObject* object = definition.layout.find(reader.word());
        auto& objects = definition.layout.objects;
        // The pointer from find points into this vector, so its distance from the start is the
        // index to erase. The column itself stays in the definition.
        if (object) objects.erase(objects.begin() + (object - objects.data()));
        return object != nullptr;
    }
    // What is neither create nor destroy must be an assignment; a word without "=" and a value
    // fails.
    const std::optional<QString> value = reader.take('=') ? reader.value() : std::nullopt;
    return value && set_property(definition, word, *value);
}

}  // namespace

QString describe_property(const DataStore& store, const QString& property) {
    // Tried first, because such an expression is no path. Its answer goes out as it is, even when
    // empty.
    if (const auto shown = evaluate_lookup(store, property)) return *shown;

    const Definition& definition = store.definition();
    const Path path(definition, property);
    if (!path.property) return missing;
    // Grid getters need just the definition. They return before the empty text is turned into "?",
    // so an empty grid property reads as empty.
    if (path.is_grid()) return path.property->get({definition});

    const int column = definition.column_index(path.owner);
    const Subject subject{definition, definition.layout.find(path.owner),
                          column < 0 ? nullptr : &definition.columns[column]};
    // Either one is enough: a computed object may have no column, and a column may have no object.
    // Getters such as those of "name" and "coltype" rely on this test.
    if (!subject.object && !subject.column) return missing;
    const QString text = path.property->get(subject);
    return text.isEmpty() ? without_value : text;
}

QString apply_commands(Definition& definition, const QString& commands) {
    for (CommandReader reader(commands); !reader.at_end();) {
        // Taken before the command is read, so that the message points to its start and not to
        // where reading stopped. Positions count from 0 and the message from 1.
        const qsizetype start = reader.position();
        if (!apply_command(definition, reader)) return QString("第 %1 个字符起的命令不正确").arg(start + 1);
    }
    return {};
}

}  // namespace perivane
