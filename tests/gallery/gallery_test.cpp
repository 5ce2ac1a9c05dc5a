// Opens every registered window over the sample shop, checks its layout, and leaves its picture in build/gallery/.

#include "harness/gallery.h"

#include <QAbstractButton>
#include <QLabel>

#include "contracts/function_menus.h"
#include "contracts/query_window.h"
#include "contracts/shared_controls.h"
#include "harness/sample_shop.h"
#include "harness/search_sheets.h"
#include "harness/shop_test.h"
#include "sheets/search_sheet.h"

namespace perivane::test {
namespace {

void expect_text_fits(QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    if (const auto* label = qobject_cast<QLabel*>(&widget)) {
        // Wrapped text is measured within the label's width, so a text that is too long shows up
        // as too high; without wrapping it shows up as too wide.
        const QSize needed =
            metrics.boundingRect(label->rect(), label->wordWrap() ? Qt::TextWordWrap : 0, label->text()).size();
        EXPECT_LE(needed.width(), label->width());
        EXPECT_LE(needed.height(), label->height());
    } else if (const auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        // A drawn button's picture and frame leave its caption less room.
        const auto* drawn = dynamic_cast<const PictureButton*>(button);
        // A picsize of 16 takes 24 from the width left for the caption.
        const int taken = drawn && !drawn->picname.isEmpty() ? drawn->picsize + 8 : 0;
        EXPECT_LE(metrics.size(Qt::TextShowMnemonic, button->text()).width(), button->width() - taken);
    }
}

void expect_sound_layout(Window& window) {
    for (Control* control : window.controls()) {
        if (!control->widget().isVisible()) continue;
        SCOPED_TRACE(control->name().toStdString());
        expect_text_fits(control->widget());
        // A picture may run a little over the edge.
        if (control->kind() != ControlKind::picture) {
            EXPECT_TRUE(window.rect().contains(control->widget().geometry()));
        }
    }
}

// Picks the first row found, so the search has to find at least one.
void search_and_pick(Window& sheet) {
    find(sheet);
    click_cell(control<Grid>(sheet, "dw_1"), 1, "je");
}

class Gallery : public ShopTest {
protected:
    /// Opens the window as the operator meets it, where that takes more than its name or its menu item.
    void open_in_its_scene(const QString& name) {
        // The login window and its password dialog come before any login. The click returns only
        // when the dialog has closed, so w_gkl gets its picture from the handler for unexpected
        // dialogs.
        if (name == "w_zc") return start();
        if (name == "w_gkl") {
            start();
            return click(control<QWidget>(window("w_zc"), "cb_3"));
        }

        log_in();
        if (name == "w_main") return;
        if (name == "w_about") return choose_menu("m_about1");
        if (name == "w_mainbmp" || name == "w_qxsz") return static_cast<void>(main_frame()->open_sheet(name));
        // Logging in has opened the lookup sheet already, so it only needs a card number.
        if (name == "w_card_op") return type_text("1001\n");
        if (name == "w_belkor_vipsf") return type_text("1001\n\n\n60\n张\n\n小\n");
        if (name == "w_card_cz") {
            choose_menu("m_addmony");
            return type_text("1002\n\n300\n10");
        }
        if (name == "w_morvanec_wncx") {
            Grid cards("d_cx_card");
            return static_cast<void>(open_window(name, wncx_dw{.dw = &cards}));
        }
        for (const FunctionMenu& menu : function_menus()) {
            for (const FunctionItem& item : menu.items) {
                if (name == item.sheet) return choose_menu(item.name);
            }
        }
        // What is left has no item in the function menus. The w_morvanec_ windows and w_pj_print
        // are opened over a finished search, so one is made first.
        if (name.startsWith("w_morvanec_") || name == "w_pj_print") find(open_sheet("m_cardinfo"));
        open_window(name);
    }

    /// Puts something to see into a window that opens empty.
    static void fill(Window& window) {
        const QString& name = window.class_name();
        if (name == "w_card_fk")
            type_text("100\n\n孙美玲\n19880612\n13800138004\n330106198806120046\n500\n12\n\n王\n25");
        if (name == "w_card_srts") {
            type_text("\t60");
            click(control<QWidget>(window, "cb_2"));
        }
        if (name == "w_morvanec_wncx") type_text("金额\n>=\n500\n提成结清\n=\n月底一次结清");
        if (name == "w_belkor_ptsf") type_text("\n80\n王\n\n陈\n");
        if (dynamic_cast<SearchSheet*>(&window)) search_and_pick(window);
    }

    static void portray(Window& window) {
        fill(window);
        // A sheet is pictured together with its parent widget. The layout is checked after
        // filling, so that the filled-in texts are measured too.
        save_to_gallery(window.is_sheet() ? *window.parentWidget() : window, window.class_name());
        expect_sound_layout(window);
    }
};

TEST_F(Gallery, EveryWindowOpensAndFits) {
    sql(sample_shop);
    for (const QString& name : Registry::instance().names()) {
        if (!name.startsWith("w_")) continue;
        SCOPED_TRACE(name.toStdString());

        // Starts as false for each name. The handler captures it by reference and sets it while
        // open_in_its_scene is still waiting for the dialog.
        bool portrayed = false;
        on_unexpected([&](QWidget& dialog) {
            auto* response = dynamic_cast<Window*>(&dialog);
            // A message box is not a Window: it fails the test and is closed so that the run goes
            // on.
            if (!response) {
                ADD_FAILURE() << "unexpected box: " << dialog.windowTitle().toStdString();
                dialog.close();
                return;
            }
            portray(*response);
            portrayed = true;
            // The handler has to close the dialog itself, since work_in returns right after it and
            // the opener waits until then.
            response->close_window();
        });
        open_in_its_scene(name);
        // A window that does not block its opener is still open here and can be looked up by name.
        if (!portrayed) portray(window(name));
        stop();
    }
}

}  // namespace
}  // namespace perivane::test
