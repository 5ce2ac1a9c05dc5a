#pragma once

#include "harness/shop_test.h"

namespace perivane::test {

/// A test of the frame and what hangs on it.
class FrameTest : public ShopTest {
protected:
    /// Logs in as the built-in account and closes the sheets that the frame has opened by itself.
    Frame& open_empty_frame() {
        log_in();
        for (Window* sheet : main_frame()->sheets()) sheet->close_window();
        settle();
        return *main_frame();
    }

    /// Starts the program afresh for an account that has exactly these items granted.
    void log_in_with(const QStringList& granted) {
        QStringList rights;
        for (const QString& item : granted) rights << "('" + item + "', 'yes')";
        log_in_with_rows(rights.join(", "));
    }

    /// The same with `rights` as SQL pairs of an item and its `useable`.
    void log_in_with_rows(const QString& rights) {
        stop();
        sql("INSERT OR REPLACE INTO XT_ZYMD (ZYBH, ZYXM, CZQX, PASS) VALUES ('01', '欧阳司马诸葛上官', 1, 'pw');"
            "DELETE FROM user_menu WHERE userid = '01'");
        if (!rights.isEmpty()) {
            sql("INSERT INTO user_menu (userid, item_class, useable) SELECT '01', * FROM (VALUES " + rights + ")");
        }
        log_in("01", "pw");
    }

    static QStringList open_sheets() {
        QStringList names;
        for (const Window* sheet : main_frame()->sheets()) names << sheet->class_name();
        return names;
    }
};

}  // namespace perivane::test
