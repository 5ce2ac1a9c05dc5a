// The print dialog, its set-up-only form and the preview window.

#include <QAbstractItemView>
#include <QDir>

#include "printing/print_dialog.h"
#include "printing/print_test.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// "Laser" is the beginning of the name before it, and the code of its A4, 9, is the beginning of the code before that.
std::vector<Printer> look_alike_printers() {
    const QPageSize paper_96(QPageSize::EnvelopePrc1);
    // Both printers have A3, but only the first has A5 and only the second A4. The second names no
    // paper of its own, and the dialog then shows A4.
    return {{"Laser 2", {QPageSize(QPageSize::A5), QPageSize(QPageSize::A3)}, QPageSize(QPageSize::A5)},
            {"Laser", {paper_96, QPageSize(QPageSize::A4), QPageSize(QPageSize::A3)}}};
}

class PrintDialogs : public PrintTest {
protected:
    /// Does `work` in the window, closes that if it is still open, and returns what it handed back.
    std::any in_window(const QString& name, const std::function<void()>& work) {
        // The work is handed over before the window opens, because opening returns only after the
        // window has closed.
        expect_dialog([&](QWidget& dialog) {
            dialog_ = &dialog;
            work();
            // Without this, work that leaves the window open would keep the call below from
            // returning.
            if (dialog.isVisible()) press(Qt::Key_Escape);
        });
        std::any result = Desktop::instance().open(name, {});
        verify();
        return result;
    }
    void in_print_dialog(const std::function<void()>& work) { in_window("w_morvanec_print", work); }

    template <class Class = QWidget>
    Class& part(const QString& name) {
        return control<Class>(*dialog_, name);
    }
    PrintPreview& preview() { return part<PrintPreview>("dw_1"); }
    QString printer() { return part<DropDownListBox>("ddlb_printerlist").text(); }
    QString paper() { return part<DropDownListBox>("ddlb_paperlist").text(); }

    /// Orientation, paper, margins (top, left, bottom), zooms (preview, print), range and copies, as they are shown.
    QString shown_settings() {
        QStringList texts{part<RadioButton>("rb_1").isChecked() ? "横" : "纵", paper()};
        for (const char* name : {"em_2", "em_3", "em_4", "em_1", "em_7"}) texts << part<EditMask>(name).text();
        return (texts << part<QLineEdit>("sle_1").text() << part<EditMask>("em_10").text()).join('|');
    }

    /// Paper, orientation, margins (top, left, bottom), zoom, range and copies.
    static QString held_settings(const DataStore& store) {
        QStringList texts;
        // The preview's zoom is not among these: "Zoom" is the one for printing.
        for (const QString name : {"Print.Paper.Size", "Print.Orientation", "Print.Margin.Top", "Print.Margin.Left",
                                   "Print.Margin.Bottom", "Zoom", "Print.Page.Range", "Print.Copies"})
            texts << store.describe("DataWindow." + name);
        return texts.join('|');
    }

    /// Replaces a field's text, and leaves the cursor in it.
    void type_into(const QString& name, const QString& text) {
        part(name).setFocus();
        // Selecting and deleting first also lets an empty text clear the field.
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        type_text(text);
    }

    // The box's handler counts entries from 1 and Qt from 0. It is called here directly, after the
    // entry has been set by code. A failed assertion leaves only this helper, not the test that
    // called it.
    void pick(const QString& list_box, const QString& entry) {
        auto& list = part<DropDownListBox>(list_box);
        ASSERT_GE(list.findText(entry), 0) << entry.toStdString();
        list.setCurrentText(entry);
        list.on_selectionchanged(list.currentIndex() + 1);
    }

    // The copies are typed last and the cursor stays there. Printing by the access key then also
    // shows that a value is taken from a field that has not been left.
    void change_every_setting() {
        pick("ddlb_paperlist", "8 A3");
        click(part("rb_1"), QPoint(8, 8));
        for (const auto& [name, text] : {std::pair{"em_2", "2"},
                                         {"em_3", "2"},
                                         {"em_4", "0.5"},
                                         {"em_1", "40"},
                                         {"em_7", "120"},
                                         {"sle_1", "2-3"},
                                         {"em_10", "2"}})
            type_into(name, text);
    }
    // The same settings in the dialog's form and in the data store's. Margins are converted with
    // 151 to the unit vertically and 173 horizontally: 2 becomes 302 at the top and 346 at the
    // left, and 0.5 at the bottom becomes 75.5, rounded to 76. 横 is held as 1 and 纵 as 2.
    static constexpr auto changed_as_shown = "横|8 A3|2|2|0.5|40|120|2-3|2";
    static constexpr auto changed_as_held = "8|1|302|346|76|120|2-3|2";
    static constexpr auto first_as_shown = "纵|9 A4|1|1|1|100|100||1";
    // Paper 0 leaves the choice to the printer, so the dialog can show "9 A4" while the store
    // holds no paper of its own.
    static constexpr auto first_as_held = "0|2|151|173|151|100||1";

    /// By its access key, straight from the field that is being typed in.
    static void press_print() { press(Qt::Key_P, Qt::AltModifier); }

    /// The first place at which the preview shows the object in that row.
    std::optional<QPoint> place_of(int row, const QString& object) {
        // Probes the visible part in steps of 2 down and 10 across, so an object narrower or lower
        // than a step can be missed. No result means that the object is scrolled out, hidden or
        // too small. Headings and totals answer with row 0.
        for (int y = 0; y < preview().viewport()->height(); y += 2) {
            for (int x = 0; x < preview().viewport()->width(); x += 10) {
                const GridClick hit = preview().hit_test({x, y});
                if (hit.row == row && hit.object == object) return QPoint(x, y);
            }
        }
        return std::nullopt;
    }
    void double_click_on(int row, const QString& object) {
        const std::optional<QPoint> place = place_of(row, object);
        // The assertion leaves the helper when nothing was found, so the place is read only if
        // there is one.
        ASSERT_TRUE(place) << object.toStdString();
        double_click(*preview().viewport(), *place);
    }

private:
    // Set when the window opens and not cleared afterwards, so the helpers that reach a part of
    // the window belong inside the work.
    QWidget* dialog_ = nullptr;
};

TEST_F(PrintDialogs, PrintsWithTheChosenSettingsAndGivesTheGridItsLayoutBack) {
    in_print_dialog([&] {
        EXPECT_EQ(shown_settings(), first_as_shown);
        change_every_setting();
        const Printout printout = printed_by(press_print);
        // A3 is 842 points wide upright; 1191 as the width shows that it was printed across.
        EXPECT_EQ(printout.paper, "1191 x 842 pts (A3)");
        // Pages 2 and 3 in two copies make four. The first of them starts with K37, since 36 rows
        // fit on a page with these settings.
        ASSERT_EQ(printout.pages.size(), 4);
        EXPECT_THAT(printout.pages[0].toStdString(), StartsWith("青丝坊制表 卡号 姓名 金额 K37 "));
        EXPECT_EQ(held_settings(preview()), changed_as_held);
        // Paper, range and copies stay with the grid, while orientation, margins and zoom go back
        // to what they were.
        EXPECT_EQ(held_settings(grid()), "8|2|151|173|151|100|2-3|2");

        expect_cancelled_file_dialog();
        click(part("cb_1"));
        // A cancelled choice of file must leave the grid as the print before it did.
        EXPECT_EQ(held_settings(grid()), "8|2|151|173|151|100|2-3|2");
        click(part("cb_3"));
    });
    in_print_dialog([&] {
        // The A3 shown now comes from the printer, as the preview itself holds paper 0 again.
        EXPECT_EQ(shown_settings(), "纵|8 A3|1|1|1|100|100|2-3|2");
        EXPECT_EQ(held_settings(preview()), "0|2|151|173|151|100|2-3|2");
    });
}

TEST_F(PrintDialogs, EmptyFieldsPrintEverythingOnce) {
    in_print_dialog([&] {
        // An empty zoom, range or number of copies counts as no restriction: the three pages come
        // once.
        for (const char* name : {"em_1", "em_7", "sle_1", "em_10"}) type_into(name, "");
        click(part("cbx_1"), QPoint(8, 8));
        EXPECT_FALSE(settings_of(preview()).preview_rulers);
        EXPECT_EQ(printed_by(press_print).pages.size(), 3);

        // The tab leaves the field and so applies the margin. No room is left for any column, the
        // preview is empty, and printing reports a failure.
        type_into("em_3", "999999\t");
        EXPECT_FALSE(place_of(1, "kh"));
        expect_box("错误", StartsWith("打印失败"));
        click(part("cb_1"));
    });
}

TEST_F(PrintDialogs, ThePreviewScrollsThroughAllPagesOfTheSharedRows) {
    // The change is only in the grid and not saved, so its appearance in the preview shows that
    // the rows are shared and not read again.
    grid().set_item(120, "xm", "未保存");
    in_print_dialog([&] {
        EXPECT_EQ(preview().item(120, "xm").text(), "未保存");
        EXPECT_TRUE(place_of(1, "kh"));
        // At full size the amounts lie beyond the right edge; at 30 percent the whole width fits.
        EXPECT_FALSE(place_of(1, "je"));
        type_into("em_1", "30\t");
        EXPECT_TRUE(place_of(1, "je"));

        preview().set_focus();
        press(Qt::Key_End);
        EXPECT_FALSE(place_of(1, "kh"));
        EXPECT_TRUE(place_of(120, "kh"));
        // The total belongs to no row and is found under 0.
        EXPECT_TRUE(place_of(0, "compute_1"));
    });
    // Closing the preview ends the sharing without taking the rows from the grid.
    EXPECT_EQ(grid().row_count(), 120);
}

TEST_F(PrintDialogs, WhatThePreviewHidesIsNotPrintedAndThePagesSayWhoseListItIs) {
    // 45 rows a page under the shop's heading and the headings; the totals lose their label with the card numbers.
    const QString headings = "青丝坊制表 姓名 金额";
    const QString line = " 林雅芬 1.10";
    // The 120 rows fall into 45, 45 and 30, and the total is 120 * 1.10 = 132.00.
    const QStringList without_card_numbers{headings + line.repeated(45), headings + line.repeated(45),
                                           headings + line.repeated(30) + " 132.00"};
    in_print_dialog([&] {
        // A double click on a heading or on a value hides that column.
        double_click_on(0, "kh_t");
        EXPECT_EQ(shown_row(preview(), 1), "林雅芬|1.10");
        EXPECT_EQ(printed_by(press_print).pages, without_card_numbers);
        // Stores the layout while only the card numbers are hidden. The names are hidden after
        // that, so they must come back at the end of the test.
        click(part("cb_2"));

        double_click_on(2, "xm");
        EXPECT_EQ(shown_row(preview(), 1), "1.10");
        EXPECT_TRUE(place_of(0, "je_t"));
        EXPECT_THAT(printed_by(press_print).pages.value(0).toStdString(), StartsWith("青丝坊制表 金额 1.10 1.10"));

        static_cast<printing::w_morvanec_print&>(window("w_morvanec_print")).wf_setlabeltext("je_t.text='余额'");
        EXPECT_EQ(preview().describe("je_t.text"), "余额");
    });
    // The columns are hidden in the preview only; the grid still shows all three.
    EXPECT_EQ(shown_row(grid(), 1), "K1|林雅芬|1.10");

    in_print_dialog([&] {
        // A new dialog starts with every column, and the stored layout is applied only by the
        // button.
        EXPECT_EQ(shown_row(preview(), 1), "K1|林雅芬|1.10");
        click(part("cb_4"));
        EXPECT_EQ(printed_by(press_print).pages, without_card_numbers);
    });
}

TEST_F(PrintDialogs, PersonalSettingsComeBackForTheSameOperatorAndList) {
    // One row is for another operator and one for another list. Neither may be offered here or be
    // touched by the saves below.
    sql("INSERT INTO xt_dysz (zybh, dwname, sbj) VALUES ('01', 'd_print_test', '7'), ('sys', 'd_other', '8')");
    in_print_dialog([&] {
        // With nothing stored, the button only reports it and leaves the settings as they are.
        expect_box("提示", "还没有为这张列表保存个性设置");
        click(part("cb_4"));
        EXPECT_EQ(shown_settings(), first_as_shown);
        EXPECT_EQ(held_settings(preview()), first_as_held);

        click(part("cb_2"));
        double_click_on(1, "xm");
        change_every_setting();
        // The second save replaces the first, so one row is left for this operator and list. The
        // paper picked after it is not stored.
        click(part("cb_2"));
        pick("ddlb_paperlist", "9 A4");
    });
    EXPECT_THAT(rows("SELECT * FROM xt_dysz WHERE zybh = 'sys' AND dwname = 'd_print_test'"),
                ElementsAre("sys|d_print_test|8 A3|横|2|2|0.5|40|120| xm.visible=false"));
    EXPECT_THAT(rows("SELECT sbj FROM xt_dysz ORDER BY sbj"), ElementsAre("2", "7", "8"));

    in_print_dialog([&] {
        click(part("cb_4"));
        // Range and copies are not part of the stored settings: they come back empty and as 1.
        EXPECT_EQ(shown_settings(), "横|8 A3|2|2|0.5|40|120||1");
        EXPECT_EQ(held_settings(preview()), "8|1|302|346|76|120||1");
        EXPECT_EQ(settings_of(preview()).preview_zoom, 40);
        EXPECT_EQ(shown_row(preview(), 1), "K1|1.10");
    });
}

TEST_F(PrintDialogs, StoredSettingsThatNoLongerFitArePassedOver) {
    // The paper is not offered, the orientation is missing and one column does not exist. Those
    // parts are passed over, while the top margin of 3 (453 in the store) and the hidden amounts
    // still apply.
    sql("INSERT INTO xt_dysz VALUES ('sys', 'd_print_test', '90 B6', NULL, '3', '1', '1', '100', '100',"
        " ' gone.visible=false je.visible=false')");
    in_print_dialog([&] {
        click(part("cb_4"));
        EXPECT_EQ(shown_settings(), "纵|9 A4|3|1|1|100|100||1");
        EXPECT_EQ(held_settings(preview()), "0|2|453|173|151|100||1");
        EXPECT_EQ(shown_row(preview(), 1), "K1|林雅芬");
    });
}

TEST_F(PrintDialogs, AFailedSaveIsReportedAndKeepsTheEarlierSettings) {
    in_print_dialog([&] {
        click(part("cb_2"));
        type_into("em_2", "5");
        // The first save has stored a margin of 1. Whether the insert or the commit fails, that
        // row must still be there, so replacing it is undone as a whole.
        for (const bool at_commit : {false, true}) {
            SCOPED_TRACE(at_commit ? "at the commit" : "at the write");
            at_commit ? break_commits() : break_writes("INSERT", "xt_dysz");
            expect_box("错误", StartsWith("个性设置保存失败"));
            click(part("cb_2"));
            // The database has to work again before the query below and before the last save.
            heal();
            EXPECT_THAT(rows("SELECT sbj FROM xt_dysz"), ElementsAre("1"));
        }
        click(part("cb_2"));
        EXPECT_THAT(rows("SELECT sbj FROM xt_dysz"), ElementsAre("5"));
    });
}

TEST_F(PrintDialogs, PrinterAndPaperAreFoundByTheirWholeNameAndRemembered) {
    substitute_printers(look_alike_printers());
    in_print_dialog([&] {
        EXPECT_EQ(printer() + '|' + paper(), "Laser 2|11 A5");
        EXPECT_EQ(preview().pagination().paper().pageSize().windowsId(), a5);
        part("ddlb_printerlist").setFocus();
        // Down in the closed list chooses the next printer, and the paper list and the preview
        // follow it at once.
        press(Qt::Key_Down);
        EXPECT_EQ(printer() + '|' + paper(), "Laser|9 A4");
        EXPECT_EQ(preview().pagination().paper().pageSize().windowsId(), a4);
    });
    in_print_dialog([&] {
        EXPECT_EQ(printer() + '|' + paper(), "Laser|9 A4");

        // The preview's own paper goes along to a printer that has it.
        pick("ddlb_paperlist", "8 A3");
        pick("ddlb_printerlist", "Laser 2");
        EXPECT_EQ(paper(), "8 A3");
        // The printer "Laser" has no A5, so the preview's paper cannot go along. It falls back to
        // A3, which was picked for that printer above.
        pick("ddlb_paperlist", "11 A5");
        pick("ddlb_printerlist", "Laser");
        EXPECT_EQ(paper(), "8 A3");
        EXPECT_EQ(preview().pagination().paper().pageSize().windowsId(), a3);
    });
}

// The printer's settings live in a file beside the program's, which a failing disk may not let it rewrite.
TEST_F(PrintDialogs, ASettingOfThePrinterThatIsNotKeptIsReported) {
    substitute_printers(look_alike_printers());
    ASSERT_TRUE(QDir().mkdir("printers.ini"));  // which no file can replace
    in_print_dialog([&] {
        EXPECT_EQ(printer(), "Laser 2");
        expect_box("错误", "打印机的选择没有保存。\r\n磁盘空间不足，或者磁盘出错。");
        pick("ddlb_printerlist", "Laser");
        // The choice could not be kept, so the list returns to the printer that is still in use.
        EXPECT_EQ(printer(), "Laser 2");
        expect_box("错误", "打印机的打印方向没有保存。\r\n磁盘空间不足，或者磁盘出错。");
        click(part("rb_1"));
    });
}

TEST_F(PrintDialogs, TheOpenPaperListShowsALongNameWhole) {
    substitute_printers({{"Laser", {QPageSize(QPageSize::FanFoldGermanLegal)}}});
    in_print_dialog([&] {
        auto& list = part<DropDownListBox>("ddlb_paperlist");
        list.showPopup();
        // The test says something only if the entry is wider than the closed box, so that is made
        // sure of first.
        ASSERT_GT(list.view()->sizeHintForColumn(0), list.width());
        EXPECT_GE(list.view()->viewport()->width(), list.view()->sizeHintForColumn(0));
        list.hidePopup();
    });
}

TEST_F(PrintDialogs, ARefusedOrMissingPaperIsReported) {
    in_print_dialog([&] {
        // The printer loses A3 while the dialog is open. The list still offers it, the printer
        // refuses it, and the dialog returns to the paper before.
        substitute_printers({{pdf_printer().name, {QPageSize(QPageSize::A4)}}});
        expect_box("错误", "纸张设置失败");
        pick("ddlb_paperlist", "8 A3");
        EXPECT_EQ(paper(), "9 A4");
        EXPECT_EQ(held_settings(preview()), first_as_held);
    });
    substitute_printers({{.name = "Raw"}});
    in_print_dialog([&] {
        expect_box("错误", "无纸张类型可选");
        // The list has no entry to pick, so its handler is called directly.
        part<DropDownListBox>("ddlb_paperlist").on_selectionchanged(0);
    });
}

TEST_F(PrintDialogs, AListBringsItsOwnSettingsAndLeavesTheRestToThePrinter) {
    // The plus turns the lambda into a plain function pointer, which works because it captures
    // nothing. The definition sets paper and zoom but leaves the orientation to the printer.
    Registry::instance().add_definition(
        "d_either_way", +[] {
            return Definition{.print = {.orientation = PrintSettings::printer_default, .paper_size = a5, .zoom = 88}};
        });
    grid().set_data_object("d_either_way");
    in_print_dialog([&] {
        EXPECT_EQ(shown_settings(), "纵|11 A5|1|1|1|100|88||1");
        // Opening the dialog has already passed the list's paper on to the printer.
        EXPECT_EQ(default_printer()->paper.windowsId(), a5);
        click(part("rb_1"), QPoint(8, 8));
    });
    in_print_dialog([&] {
        // The definition still leaves the orientation open, so the one chosen before was kept by
        // the printer.
        EXPECT_THAT(shown_settings().toStdString(), StartsWith("横|"));
        EXPECT_EQ(preview().pagination().paper().orientation(), QPageLayout::Landscape);
    });
}

TEST_F(PrintDialogs, NeitherDialogOpensWithoutAPrinterOrAGrid) {
    substitute_printers({});
    expect_box("提示", "请安装打印机驱动");
    click_toolbar("打印");
    expect_box("提示", "请安装打印机驱动");
    open_window("w_pj_print");

    for (const char* name : {"w_morvanec_print", "w_pj_print"}) {
        // There is still no printer either, so the question for a grid comes before the one for a
        // printer.
        globals().g_dw = nullptr;
        expect_box("", "请首先选择打印区");
        open_window(name);
    }
}

TEST_F(PrintDialogs, TheSetUpDialogWritesTheSettingsAndPrintsNothing) {
    const std::any closed = in_window("w_pj_print", [&] {
        double_click_on(0, "kh_t");
        // A double click hides nothing in this window, unlike in the print dialog.
        EXPECT_EQ(shown_row(preview(), 1), "K1|林雅芬|1.10");
        change_every_setting();
        click(part("cb_3"));
    });
    // The window hands back 0 when it is closed without applying and 1 when the settings were
    // written. Only then does the grid change.
    EXPECT_EQ(std::any_cast<int>(closed), 0);
    EXPECT_EQ(held_settings(grid()), first_as_held);

    const std::any applied = in_window("w_pj_print", [&] {
        change_every_setting();
        EXPECT_EQ(shown_settings(), changed_as_shown);
        press_print();
    });
    EXPECT_EQ(std::any_cast<int>(applied), 1);
    EXPECT_EQ(held_settings(grid()), changed_as_held);
    // The preview's zoom of 40 is not passed on to the grid.
    EXPECT_EQ(settings_of(grid()).preview_zoom, 100);
}

TEST_F(PrintDialogs, ThePreviewWindowZoomsOnlyTheView) {
    in_window("w_morvanec_preview", [&] {
        EXPECT_THAT(toolbar_texts(), testing::Not(testing::Contains("打印")));
        // While the window is open, the global refers to its preview; closing gives it back to the
        // grid.
        EXPECT_EQ(globals().g_datawindow.get(), &preview());
        EXPECT_FALSE(place_of(30, "kh"));
        type_into("em_1", "50\t");
        EXPECT_TRUE(place_of(30, "kh"));
        const QStringList pages = printed_by([&] { click(part("cb_1")); }).pages;
        // The view at 50 percent shows more rows, but the paper still takes three pages.
        EXPECT_EQ(pages.size(), 3);
        for (const QString& page : pages) EXPECT_THAT(page.toStdString(), StartsWith("青丝坊制表 卡号 姓名 金额 "));
        // The shop's heading is put on the preview alone.
        EXPECT_EQ(settings_of(grid()).heading.text, "");
        click(part("cb_3"));
    });
    EXPECT_EQ(globals().g_datawindow.get(), &grid());

    // Without a grid the window still opens, with no rows, and its zoom and print button bring no
    // box.
    globals().g_dw = nullptr;
    in_window("w_morvanec_preview", [&] {
        type_into("em_1", "50\t");
        click(part("cb_1"));
        EXPECT_EQ(preview().row_count(), 0);
    });
}

TEST_F(PrintDialogs, ThePrinterSettingsAnswerInLists) {
    using printing::n_powerprinter;
    substitute_printers(look_alike_printers());
    n_powerprinter printers;
    EXPECT_EQ(printers.of_getprinterlist(), "Laser 2;Laser;");
    EXPECT_EQ(printers.of_getsupportedpapersizelist(), "11 A5;8 A3;");
    // The beginning of a printer's name is not accepted for the whole.
    EXPECT_LE(printers.of_setdefaultprinter("Las"), 0);
    EXPECT_EQ(printers.of_setprinterorientation(3), -2);

    // Each entry takes 200 characters and a semicolon, 603 for the three, and only two of them are
    // listed.
    substitute_printers(std::vector<Printer>(3, {QString(200, u'印')}));
    EXPECT_EQ(printing::list_entries(printers.of_getprinterlist()).size(), 2);

    substitute_printers({});
    EXPECT_EQ(printers.of_getdefaultprintername(), "No printer defined");
    EXPECT_THAT(printing::list_entries(printers.of_getprinterlist()), IsEmpty());
}

}  // namespace
}  // namespace perivane::test
