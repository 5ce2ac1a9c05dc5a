/*
 * Appends one record for each registered menu item and finds records again by position, by name or
 * by the item's object name. The look-ups by text share `find`, which stops at the first match, so
 * a duplicate added later is not reached through them.
 */
#include "menus/item_table.h"

#include "menus/item_text.h"
#include "runtime/core/text.h"
#include "runtime/drawing/pictures.h"

namespace perivane::menus {

int ItemTable::of_add(const QString& as_text, MenuItem& am_menu, int ai_level) {
    // `size()` is read before the record is added: with two records stored, the new one gets 3.
    records_.push_back({.itemid = size() + 1,
                        .itemname = name_part(as_text),
                        .shortcutkey = shortcut_part(as_text),
                        .menupt = &am_menu,
                        .hicon = of_geticonhandle(am_menu.toolbar_item().picture),
                        .level = ai_level});
    return size();
}

int ItemTable::of_find_byid(int al_itemid) const {
    return al_itemid >= 1 && al_itemid <= size() ? al_itemid : 0;
}

int ItemTable::of_find_byname(const QString& as_itemname) const {
    const QString name = trim_blanks(name_part(as_itemname));
    return find([&](const ust_menuinfo& record) { return trim_blanks(record.itemname) == name; });
}

int ItemTable::of_find_bymenuid(const QString& as_itemname) const {
    // A record can outlive its item, so the reference is tested before the object name is read.
    return find([&](const ust_menuinfo& record) { return record.menupt && record.menupt->name() == as_itemname; });
}

int ItemTable::find(const std::function<bool(const ust_menuinfo&)>& matches) const {
    const auto found = std::ranges::find_if(records_, matches);
    return found == records_.end() ? 0 : found->itemid;
}

QIcon of_geticonhandle(const QString& as_iconname) {
    return load_picture(as_iconname, PictureUse::icon);
}

}  // namespace perivane::menus
