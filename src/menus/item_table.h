#pragma once

#include <QIcon>
#include <vector>

#include "runtime/windows/menu.h"

namespace perivane::menus {

/// What the engine keeps of one item. Text and state are read from `menupt` afresh for every request.
struct ust_menuinfo {
    int itemid = 0;
    QString itemname;     ///< the text before its first tab, when it was registered
    QString shortcutkey;  ///< the text after that tab
    Ref<MenuItem> menupt;
    QIcon hicon;
    int level = 1;  ///< 1 in a drop-down of the bar, one more for each step down
};

/// The engine's records. They are only ever appended, and a record's `itemid` is its position, counted from 1.
/// Each look-up gives the position of the first match, or 0.
class ItemTable {
public:
    /// Returns the new record's position.
    int of_add(const QString& as_text, MenuItem& am_menu, int ai_level);

    int of_find_byid(int al_itemid) const;
    /// Compares up to a tab, and without the blanks at either end.
    int of_find_byname(const QString& as_itemname) const;
    /// By the item's object name.
    int of_find_bymenuid(const QString& as_itemname) const;

    int size() const { return static_cast<int>(records_.size()); }
    ust_menuinfo& operator[](int position) { return records_.at(position - 1); }
    const ust_menuinfo& operator[](int position) const { return records_.at(position - 1); }

private:
    int find(const std::function<bool(const ust_menuinfo&)>& matches) const;

    std::vector<ust_menuinfo> records_;
};

/// Null when the picture is missing or damaged.
QIcon of_geticonhandle(const QString& as_iconname);

}  // namespace perivane::menus
