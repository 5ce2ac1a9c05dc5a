// Every file that the program writes beside its database, with each call that writes it failing in turn, once and for
// good, as on a disk that reports an error or has just filled: the file is whole, or the former one stays byte for
// byte, and the operator is told which.

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <iostream>

#include "contracts/shop_folder.h"
#include "faults/failing_calls.h"
#include "harness/shop_test.h"
#include "harness/spreadsheets.h"
#include "harness/tools.h"
#include "runtime/data/layouts.h"
#include "runtime/output/print_job.h"
#include "runtime/output/printers.h"
#include "runtime/output/spreadsheet.h"
#include "setup/new_shop.h"

namespace perivane::test {
namespace {

using failing_calls::Fault;

/// What a writer told the operator.
enum class Told { written, in_doubt, not_written };

const char* name_of(Told told) {
    return told == Told::written ? "written" : told == Told::in_doubt ? "in doubt" : "not written";
}

std::optional<QByteArray> contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

void put(const QString& path, const std::optional<QByteArray>& bytes) {
    QFile::remove(path);
    QFile file(path);
    if (bytes) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size());
    }
}

/// One writer of one file.
struct Writer {
    QString path;
    /// Before each run: puts back the former file, and whatever else the writer starts from.
    std::function<void()> prepare;
    /// Writes the file, answers what it asks, and says what it told.
    std::function<Told()> write;
    /// Checks a file that is told written.
    std::function<void(const std::optional<QByteArray>& written)> expect_whole;
    /// What it tells when only the sync or the close of the folder fails, once the file has its name.
    Told when_the_folder_fails = Told::in_doubt;
};

class FileWriters : public ShopTest {
protected:
    /// Each box of `work` as "title|text", closed as it comes.
    QStringList boxes_of(const std::function<void()>& work) {
        QStringList boxes;
        on_unexpected([&](QWidget& box) {
            boxes << box.windowTitle() + '|' + dynamic_cast<QMessageBox&>(box).text();
            box.close();
        });
        work();
        on_unexpected({});
        return boxes;
    }

    /// The boxes, which must be none for a file written, or the one of `in_doubt` or of `not_written`.
    static Told told_by(const QStringList& boxes, const QString& in_doubt, const QString& not_written) {
        if (boxes.isEmpty()) return Told::written;
        EXPECT_EQ(boxes.size(), 1) << boxes.join('\n').toStdString();
        if (boxes.first().startsWith(in_doubt)) return Told::in_doubt;
        EXPECT_THAT(boxes.first().toStdString(), testing::StartsWith(not_written.toStdString()));
        return Told::not_written;
    }

    /// Runs the writer once with nothing wrong, then with each of its calls failing in turn.
    static void sweep(const Writer& writer) {
        const QFileInfo file(writer.path);
        const failing_calls::Plan watching{.file = file.fileName().toStdString(),
                                           .folder = file.absoluteDir().dirName().toStdString()};
        const std::string new_file = "new " + watching.file;
        const std::string folder = watching.folder + '/';

        writer.prepare();
        const std::optional<QByteArray> former = contents(writer.path);
        failing_calls::make(watching);
        EXPECT_EQ(writer.write(), Told::written);
        const std::vector<std::string> calls = failing_calls::calls();
        failing_calls::make({});
        writer.expect_whole(contents(writer.path));
        for (const std::string& call :
             {"open " + new_file, "write " + new_file, "fsync " + new_file, "close " + new_file, "rename " + new_file,
              "fsync " + folder, "close " + folder})
            EXPECT_THAT(calls, testing::Contains(call));

        std::map<std::string, int> outcomes;
        for (int call = 1; call <= std::ssize(calls); ++call) {
            for (const Fault fault : {Fault::fail_once, Fault::fail_on}) {
                for (const int error : {EIO, ENOSPC}) {
                    failing_calls::Plan plan = watching;
                    plan.fault = fault;
                    plan.call = call;
                    plan.error = error;
                    SCOPED_TRACE(failing_calls::to_text(plan) + ": " + calls[call - 1]);
                    writer.prepare();
                    failing_calls::make(plan);
                    const Told told = writer.write();
                    const bool struck = failing_calls::struck();
                    const std::vector<std::string> made = failing_calls::calls();
                    failing_calls::make({});
                    EXPECT_TRUE(struck);

                    const bool at_the_folder = calls[call - 1].ends_with(' ' + folder);
                    EXPECT_STREQ(name_of(told),
                                 name_of(at_the_folder ? writer.when_the_folder_fails : Told::not_written));
                    // A set-up that is undone removes the file that it made, unless the disk refuses that too.
                    const bool undoing_failed =
                        fault == Fault::fail_on && std::ranges::count(made, "unlink " + watching.file) > 0;
                    if (told == Told::not_written && !undoing_failed) {
                        EXPECT_EQ(contents(writer.path), former) << "the former file has changed";
                    } else if (told == Told::not_written) {
                        EXPECT_FALSE(former) << "a file that was there has been removed";
                    } else {
                        writer.expect_whole(contents(writer.path));
                    }
                    // A new file is removed, unless the disk refuses that too.
                    const bool removal_failed =
                        fault == Fault::fail_on && std::ranges::count(made, "unlink " + new_file) > 0;
                    const QStringList drafts =
                        file.absoluteDir().entryList({'.' + file.fileName() + ".*"}, QDir::Hidden | QDir::Files);
                    if (!removal_failed) {
                        EXPECT_THAT(drafts, testing::IsEmpty());
                    }
                    for (const QString& draft : drafts) QFile::remove(file.absoluteDir().filePath(draft));
                    ++outcomes[name_of(told)];
                }
            }
        }
        std::cout << writer.path.toStdString() << ", " << calls.size() << " calls:";
        for (const auto& [told, count] : outcomes) std::cout << ' ' << count << ' ' << told;
        std::cout << '\n';
    }
};

// The settings file holds the database's key, which is nowhere else: whatever fails, it keeps it.
TEST_F(FileWriters, ThePasswordChangeOfSysKeepsTheSettingsFileWholeAndSaysWhatItHolds) {
    const std::optional<QByteArray> settings = contents(shop_folder::settings_file);
    ASSERT_TRUE(settings && settings->contains("initial_password"));
    const std::optional<QString> key = shop_folder::database_password.read();
    start();
    int changes = 0;
    Writer writer{
        .path = shop_folder::settings_file,
        .prepare = [&] { put(shop_folder::settings_file, settings); },
        .write =
            [&] {
                const QString current = changes == 0 ? QString(sys_password) : "new " + QString::number(changes);
                const QString next = "new " + QString::number(++changes);
                expect_dialog(
                    [&](QWidget& /*dialog*/) { type_text("sys\n" + current + '\n' + next + '\n' + next + '\n'); });
                const QStringList boxes = boxes_of([] { click(control<QWidget>(window("w_zc"), "cb_3")); });
                verify();
                return told_by(boxes, "警告|口令已经更改。\r\n设置文件“perivane.ini”已经去掉了安装时编造的初始口令",
                               "警告|口令已经更改。\r\n设置文件“perivane.ini”不能改写，安装时编造的初始口令 "
                               "initial_password 仍然留在其中。");
            },
        .expect_whole =
            [&](const std::optional<QByteArray>& written) {
                ASSERT_TRUE(written);
                EXPECT_FALSE(written->contains("initial_password"));
                EXPECT_EQ(shop_folder::database_password.read(), key);
            },
    };
    sweep(writer);
    log_in("sys", "new " + QString::number(changes));
    EXPECT_EQ(globals().g_zybh, "sys");
}

// Without its settings file a database cannot be opened: the set-up leaves both, or neither.
TEST_F(FileWriters, TheSetUpLeavesAShopThatOpensOrNothing) {
    const QString shop = "new-shop";
    const auto remove_shop = [&] { QDir(shop).removeRecursively(); };
    Writer writer{
        .path = shop + '/' + shop_folder::settings_file,
        .prepare = remove_shop,
        .write =
            [&] {
                try {
                    setup::create_shop(shop, {.name = "青丝坊", .city = "杭州", .initial_password = "Made-Up-1"});
                    return Told::written;
                } catch (const setup::SetupError& error) {
                    EXPECT_THAT(error.what(), testing::StartsWith("无法写入设置文件"));
                    EXPECT_FALSE(QFileInfo::exists(shop + '/' + shop_folder::database_file));
                    return Told::not_written;
                }
            },
        .expect_whole =
            [&](const std::optional<QByteArray>& written) {
                ASSERT_TRUE(written);
                const std::optional<Profile> settings = Profile::read(shop + '/' + shop_folder::settings_file);
                Transaction opened;
                EXPECT_TRUE(opened.connect(shop + '/' + shop_folder::database_file,
                                           shop_folder::database_password.in(*settings).value_or("")));
            },
        .when_the_folder_fails = Told::not_written,
    };
    sweep(writer);
}

// The printer that is chosen stays the printer of the next print.
TEST_F(FileWriters, TheChoiceOfAPrinterIsKeptOrTheFormerOneStays) {
    const QString other_printer = "前台打印机";
    substitute_printers({pdf_printer(), {.name = other_printer, .papers = {QPageSize(QPageSize::A4)}}});
    ASSERT_TRUE(choose_printer(pdf_printer().name));
    const std::optional<QByteArray> former = contents("printers.ini");
    Writer writer{
        .path = "printers.ini",
        .prepare = [&] { put("printers.ini", former); },
        .write = [&] { return choose_printer(other_printer) ? Told::written : Told::not_written; },
        .expect_whole =
            [&](const std::optional<QByteArray>& /*written*/) {
                EXPECT_EQ(default_printer()->printer.name, other_printer);
            },
        .when_the_folder_fails = Told::written,
    };
    sweep(writer);
}

// A list printed to a PDF file, over one printed before.
TEST_F(FileWriters, APdfIsWholeOrTheFormerOneStays) {
    DataStore store;
    store.set_definition({.columns = {{"kh", type::text(10)}},
                          .layout = list_layout({{.name = "kh", .heading = "卡号", .width = 900}})});
    for (int row = 1; row <= 60; ++row) store.set_item(store.insert_row(), "kh", "K" + QString::number(row));
    const auto print = [&] {
        // Chosen at once: typing into the dialog, run after run, is slow on a busy machine.
        expect_dialog([](QWidget& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            control<QLineEdit>(files, "fileNameEdit").setText(QDir::current().filePath("printout.pdf"));
            static_cast<QDialog&>(files).accept();  // the file dialog's own, which takes the typed name
        });
        if (QFileInfo::exists("printout.pdf"))
            expect_box("提示", "“printout.pdf”已经存在，是否替换?", QMessageBox::Yes);
        const QStringList boxes = boxes_of([&] { print_rows(store); });
        verify();
        return boxes;
    };
    EXPECT_THAT(print(), testing::IsEmpty());
    const std::optional<QByteArray> former = contents("printout.pdf");
    ASSERT_TRUE(former);
    const QString path = QDir::current().filePath("printout.pdf");
    Writer writer{
        .path = "printout.pdf",
        .prepare = [&] { put("printout.pdf", former); },
        .write =
            [&] {
                return told_by(print(), "警告|“" + path + "”\r\n文件已经写好",
                               "错误|打印失败\r\n无法写入“" + path + "”");
            },
        .expect_whole =
            [&](const std::optional<QByteArray>& /*written*/) {
                const QStringList pages = pdf_pages("printout.pdf");
                ASSERT_EQ(pages.size(), 2);
                EXPECT_THAT(pages.last().toStdString(), testing::HasSubstr("K60"));
            },
    };
    sweep(writer);
}

// An export over a file exported before.
TEST_F(FileWriters, AnExportIsWholeOrTheFormerOneStays) {
    DataStore store;
    store.set_definition({.columns = {{"a1", type::text(60)}}, .layout = list_layout({{.name = "a1"}})});
    const auto fill = [&](const QString& text) {
        store.reset();
        for (int row = 1; row <= 3; ++row) store.set_item(store.insert_row(), "a1", text + QString::number(row));
    };
    fill("first ");
    ASSERT_TRUE(save_as_spreadsheet(store, "list.xlsx"));
    const std::optional<QByteArray> former = contents("list.xlsx");
    fill("second ");
    Writer writer{
        .path = "list.xlsx",
        .prepare = [&] { put("list.xlsx", former); },
        .write =
            [&] {
                bool written = false;
                const QStringList boxes = boxes_of([&] { written = save_as_spreadsheet(store, "list.xlsx"); });
                const Told told = told_by(boxes, "警告|“list.xlsx”\r\n文件已经写好，但是磁盘随后报告了错误",
                                          "提示|无法写入“list.xlsx”\r\n磁盘空间不足，或者磁盘出错。");
                EXPECT_EQ(written, told == Told::written);
                return told;
            },
        .expect_whole =
            [&](const std::optional<QByteArray>& /*written*/) {
                EXPECT_THAT(spreadsheet_rows("list.xlsx"), testing::ElementsAre("second 1", "second 2", "second 3"));
            },
    };
    sweep(writer);
}

}  // namespace
}  // namespace perivane::test
