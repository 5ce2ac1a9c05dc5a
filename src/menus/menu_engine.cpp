/*
 * Takes the entries of drop-down menus into a table of records and answers measuring and drawing
 * requests from it. Registration walks the menus level by level; `take` ties an entry to its
 * record's position, which `item_data` gives back and which later arrives as `itemdata`. A value
 * of 0 means that the entry has not been taken, so registering a menu again adds records just for
 * new entries. Entries without a `MenuItem` get one from `own_items_`, so that both kinds are
 * measured and drawn alike.
 */
#include "menus/menu_engine.h"

#include <ranges>

#include "menus/item_painter.h"
#include "menus/item_text.h"
#include "runtime/core/text.h"
#include "runtime/windows/frame.h"

namespace perivane::menus {
namespace {

constexpr int bar_level = 0;
constexpr int item_height = system_metrics::menu_height + 3;
constexpr int separator_height = system_metrics::menu_height / 3;

QList<QAction*> visible_entries(const QWidget& menu) {
    QList<QAction*> entries = menu.actions();
    entries.removeIf([](const QAction* entry) { return !entry->isVisible(); });
    return entries;
}

/// A separator has none.
QString text_of(const QAction& entry) {
    return entry.isSeparator() ? QString() : entry.text();
}

}  // namespace

void nvo_supermenu_class::of_registerwindow(Window& aw_win) {
    iw_win = &aw_win;
    // A window that is not a frame is remembered, but nothing is registered for it.
    if (auto* frame = dynamic_cast<Frame*>(&aw_win)) of_registermenu(frame->menu(), bar_level, &frame->menu_bar());
}

void nvo_supermenu_class::of_setvisible(MenuItem& am_menu, bool ab_visible) {
    am_menu.set_visible(ab_visible);
    // Registration passes over hidden items, so one that has just been shown may still need its
    // record.
    if (iw_win) of_registerwindow(*iw_win);
}

void nvo_supermenu_class::of_setmenuicon(const QString& as_type, const QString& as_itemname, const QString& as_icon) {
    const bool by_id = equal_ignoring_case(as_type, "BYID") || equal_ignoring_case(as_type, "ID");
    const int row = by_id ? ist_menuinfo.of_find_bymenuid(as_itemname) : ist_menuinfo.of_find_byname(as_itemname);
    // An icon that is already there stays. After a picture that could not be loaded the icon is
    // still null, and a later call can set it.
    if (row > 0 && ist_menuinfo[row].hicon.isNull()) ist_menuinfo[row].hicon = of_geticonhandle(as_icon);
}

void nvo_supermenu_class::of_registermenu(MenuItem& am_menu, int ai_level, const QWidget* al_hmenu) {
    if (!al_hmenu) return;
    for (const auto& item : am_menu.items()) {
        if (!item->visible()) continue;
        if (item->text() == separator_text) item->set_enabled(false);
        // Items of a bar get no record, but the walk still goes on into their drop-downs.
        if (ai_level > bar_level && item_data(item->action()) == 0) {
            take(item->action(), ist_menuinfo.of_add(item->text(), *item, ai_level));
        }
        of_registermenu(*item, ai_level + 1, item->drop_down());
    }
    if (ai_level > bar_level) register_added_entries(am_menu, ai_level, *al_hmenu);
}

/// The entries after those of the menu's items, such as the list of sheets. A single one is left alone.
void nvo_supermenu_class::register_added_entries(const MenuItem& menu, int level, const QWidget& drop_down) {
    // Relies on the entries of the menu's own items coming first. Hidden ones are left out on both
    // sides: with five visible entries and three visible items, the last two are the added ones.
    const QList<QAction*> added =
        visible_entries(drop_down).mid(std::ranges::count_if(menu.items(), &MenuItem::visible));
    if (added.size() < 2) return;
    for (QAction* entry : added | std::views::reverse) {
        if (item_data(*entry) != 0) continue;
        if (const Ref item = take_by_text(*entry, level)) item->set_checked(entry->isChecked() && entry->isEnabled());
    }
}

void nvo_supermenu_class::of_registermenu(int ai_level, const QWidget* al_hmenu) {
    if (!al_hmenu) return;
    for (QAction* entry : visible_entries(*al_hmenu)) {
        if (ai_level > bar_level) register_bare_entry(*entry, ai_level);
        of_registermenu(ai_level + 1, entry->menu());
    }
}

void nvo_supermenu_class::register_bare_entry(QAction& entry, int level) {
    const int row = item_data(entry);
    // An entry taken earlier is found by its position, so a changed text does not lead it to
    // another record.
    const Ref item = row > 0 ? ist_menuinfo[row].menupt : take_by_text(entry, level);
    // Leaving here keeps a separator's item disabled and its text intact.
    if (!item || item->text() == separator_text) return;
    // The look-up by name ignores the shortcut and outer blanks, so the item found may hold a
    // slightly different text.
    if (row == 0) item->set_text(entry.text());
    item->set_checked(entry.isChecked());
    item->set_enabled(entry.isEnabled());
}

Ref<MenuItem> nvo_supermenu_class::take_by_text(QAction& entry, int level) {
    const QString text = text_of(entry);
    // Entries of the same name share a record. Separators all have an empty text here, so they
    // share one too, whose item carries `separator_text`.
    int row = ist_menuinfo.of_find_byname(text);
    if (row == 0) {
        // The record merely refers to its item; `own_items_` keeps it.
        MenuItem& item = own_items_.add({}, text.isEmpty() ? separator_text : text);
        item.set_enabled(!text.isEmpty());
        row = ist_menuinfo.of_add(text, item, level);
    }
    take(entry, row);
    return ist_menuinfo[row].menupt;
}

std::optional<QSize> nvo_supermenu_class::of_measureitem(int itemdata) const {
    const ust_menuinfo* record = record_of(itemdata);
    if (!record) return std::nullopt;
    if (record->menupt->text() == separator_text) return QSize(0, separator_height);

    QString text = trim_blanks(record->menupt->text());
    // Keeps room for the registered shortcut when the present text has none: "Save", registered as
    // "Save\tCtrl+S", is measured as "SaveCtrl+S".
    if (!text.contains('\t')) text += record->shortcutkey;
    return QSize(system_font_width(text) + icon_column_width, item_height);
}

bool nvo_supermenu_class::of_drawitem(Canvas& canvas, const DrawItem& request) const {
    const ust_menuinfo* record = record_of(request.itemdata);
    if (!record) return false;

    ItemPainter painter(canvas, *this, request.rcitem, *record);
    // A disabled item is painted as normal even while it is selected.
    if (request.selected && record->menupt->enabled()) {
        painter.of_drawselectitem();
    } else {
        painter.of_drawnormalitem();
    }
    return true;
}

// The pointer leads into the table's vector, so it must not be kept across a registration, which
// may move the records.
const ust_menuinfo* nvo_supermenu_class::record_of(int itemdata) const {
    const int row = ist_menuinfo.of_find_byid(itemdata);
    return row > 0 && ist_menuinfo[row].menupt ? &ist_menuinfo[row] : nullptr;
}

bool of_containselement(int al_src, int al_exponent) {
    // For 6 and the flag 2, 6 / 2 = 3 is odd, so the flag is set; for the flag 1, 6 is even, so it
    // is not. Testing for 0 first avoids a division by zero.
    return al_exponent != 0 && std::int64_t{al_src} / al_exponent % 2 == 1;
}

}  // namespace perivane::menus
