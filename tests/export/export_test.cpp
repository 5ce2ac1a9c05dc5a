// The export, read back by an independent reader.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <zlib.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <functional>
#include <thread>

#include "contracts/shared_controls.h"
#include "harness/full_disk.h"
#include "harness/gallery.h"
#include "harness/sample_shop.h"
#include "harness/shop_test.h"
#include "harness/spreadsheets.h"
#include "runtime/data/layouts.h"

namespace perivane::test {
namespace {

/// Whether the free room of every disk is untold, as in a container whose root is no mount point.
bool room_is_untold = false;
/// Called before zlib packs each piece of a file, while a test watches what goes on meanwhile.
std::function<void()> on_packing;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): set between exports

}  // namespace
}  // namespace perivane::test

// Qt asks the disks through this; this executable's own definition comes first.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name): the C library's names are reserved ones
extern "C" int statvfs64(const char* path, struct statvfs64* disk) {
    if (perivane::test::room_is_untold) return errno = ENOSYS, -1;
    static auto* const real = reinterpret_cast<int (*)(const char*, struct statvfs64*)>(  // NOLINT
        dlsym(RTLD_NEXT, "statvfs64"));
    return real(path, disk);
}

// The packing of the workbook goes through this.
extern "C" int deflate(z_streamp stream, int flush) {
    if (perivane::test::on_packing) perivane::test::on_packing();
    static auto* const real = reinterpret_cast<int (*)(z_streamp, int)>(dlsym(RTLD_NEXT, "deflate"));  // NOLINT
    return real(stream, flush);
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)

namespace perivane::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class w_export_test final : public Window {
public:
    w_export_test() : Window({.title = "export", .bounds = {0, 0, 2400, 1100}}) {}

    Grid& dw_1 = place<Grid>("dw_1", {20, 20, 2300, 800}, 10);
    Exporter& uo_1 = place_registered<Exporter>("uo_savetoexcel", "uo_1", {}, 0);
};

class Export : public ShopTest {
protected:
    static void SetUpTestSuite() { Registry::instance().add_class<w_export_test>("w_export_test"); }

    Export() {
        start();
        host = open_window<w_export_test>("w_export_test");
        host->dw_1.set_transaction(sqlca());
    }

    /// A list of one column under the heading 备注.
    void show_texts(const QStringList& texts) {
        host->dw_1.set_definition(
            {.columns = {{"bz", type::text(200)}}, .layout = list_layout({{.name = "bz", .heading = "备注"}})});
        for (const QString& text : texts) host->dw_1.set_item(host->dw_1.insert_row(), "bz", text);
    }

    void export_to(const QString& filename) {
        host->uo_1.uf_savatoexcel(host->dw_1, filename);
        verify();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    QStringList exported() {
        expect_box("提示", "输出成功!");
        export_to("list.xlsx");
        return spreadsheet_rows("list.xlsx");
    }

    w_export_test* host = nullptr;
};

TEST_F(Export, WritesWhatTheGridShowsFromLeftToRight) {
    sql(sample_shop);
    const Formula birthday{type::date_time, [](const DataStore& store, int row) { return store.item(row, "sr"); }};
    Grid& grid = host->dw_1;
    grid.set_definition({
        .select = "SELECT kh, kplx, sr, cs, tcje, jkr FROM card",
        .columns = {{"kh", type::text(50)},
                    {"kplx", type::text(10)},
                    {"sr", type::date_time},
                    {"cs", type::integer},
                    {"tcje", type::decimal},
                    {"jkr", type::text(20)}},
        .sort = "kh D",
        .layout = list_layout({{.name = "xh", .heading = "序号", .formula = row_number()},
                               {.name = "kplx", .heading = "卡\r\n类 型", .edit = edit::code_table({{"计次", "次卡"}})},
                               {.name = "sr", .heading = "\"生　日\""},
                               {.name = "rq", .heading = "日期", .formula = birthday},
                               {.name = "cs", .heading = "次数"},
                               {.name = "jkr", .heading = "发卡人"},
                               {.name = "tcje", .heading = "提成"},
                               {.name = "kh", .heading = "卡号"}},
                              {"合计", "xh", {"tcje"}}),
    });
    grid.apply("kh.x=1 jkr.visible=0");
    EXPECT_THAT(exported(), ElementsAre("序号|卡号|卡类型|生　日|日期|次数|提成"));

    grid.retrieve();
    grid.set_filter([](const Row& row) { return row["kh"] != "1001"; });
    EXPECT_THAT(exported(),
                ElementsAre("序号|卡号|卡类型|生　日|日期|次数|提成", "1|1003|打折卡|1994-04-02|1994年04月02日||100.00",
                            "2|1002|计次|1972-09-14|1972年09月14日|9|15.00"));
}

TEST_F(Export, EveryCellStaysTheTextThatItWas) {
    const QStringList texts{"007", "330106197209140031", "=1+1", " 1.50 ", "<a> & \"b\"", "𠮷田"};
    show_texts(texts);
    EXPECT_EQ(exported(), QStringList{"备注"} + texts);
}

// The file's XML cannot hold some characters in any form, and spreadsheet programs decode "_xHHHH_" as the escape of
// one: two independent readers get back every text as it was stored, a line break as the one that a cell holds, and a
// character that XML forbids visibly replaced.
TEST_F(Export, EveryReaderGetsBackTheTextsThatTheFormatCannotHoldRaw) {
    const QString replaced(QChar(0xFFFD));
    const std::vector<std::pair<QString, QString>> stored_and_read{
        {"_x005F_", "_x005F_"},
        {"x_x000D_y", "x_x000D_y"},
        {"__x0041__x00e9_", "__x0041__x00e9_"},
        {"_X0041_ _x41_ _x00411_", "_X0041_ _x41_ _x00411_"},
        {QString("_xABCD") + QChar(1), "_xABCD" + replaced},
        {"a\rb\r\nc\nd\te", "a\nb\nc\nd\te"},
        {QString("控制") + QChar(1) + QChar(0x1F) + QChar(0x7F), "控制" + replaced + replaced + QChar(0x7F)},
        {QString("x") + QChar(0xFFFE) + "y" + QChar(0xFFFF), "x" + replaced + "y" + replaced},
        {QString("𠮷") + QChar(0xFFFD), QString("𠮷") + QChar(0xFFFD)},
        {"the last row", "the last row"},
    };
    QStringList stored{"备注"};
    QStringList read{"备注"};
    for (const auto& [text, read_back] : stored_and_read) {
        stored << text;
        read << read_back;
    }
    show_texts(stored.mid(1));
    expect_box("提示", "输出成功!");
    export_to("hostile.xlsx");

    EXPECT_EQ(first_column_by_openpyxl("hostile.xlsx"), read);
    const std::optional<QStringList> by_libreoffice = first_column_by_libreoffice("hostile.xlsx");
    if (!by_libreoffice) GTEST_SKIP() << "LibreOffice is not installed: only openpyxl has read the file";
    EXPECT_EQ(*by_libreoffice, read);
}

TEST_F(Export, WritesLongValuesWholeAndWithoutABox) {
    const QString sixty_bytes = QString("发").repeated(30);
    const QStringList texts{sixty_bytes, sixty_bytes + "a", "a" + sixty_bytes, QString("美发助理").repeated(25)};
    show_texts(texts);
    host->dw_1.apply("bz_t.text='" + sixty_bytes + "型'");
    EXPECT_EQ(exported(), QStringList{sixty_bytes + "型"} + texts);
}

TEST_F(Export, LeavesOutTheColumnsAfterTheFiftyFifth) {
    std::vector<Field> fields;
    for (int number = 1; number <= 56; ++number) {
        const QString name = 'c' + QString::number(number);
        fields.push_back({.name = name, .heading = name + QString(number, '.'), .formula = row_number()});
    }
    host->dw_1.set_definition({.layout = list_layout(fields)});
    const QStringList titles = exported().value(0).split('|');
    EXPECT_EQ(titles.size(), 55);
    EXPECT_TRUE(titles.last().startsWith("c55"));
}

TEST_F(Export, TheDialogAddsTheSuffixAndAsksBeforeOverwriting) {
    const auto choose_march = [](QWidget& /*dialog*/) { choose_file("2024.3"); };
    show_texts({"first"});
    expect_dialog([&](QWidget& dialog) {
        save_to_gallery(dialog, "save_dialog");
        choose_march(dialog);
    });
    expect_box("提示", "输出成功!");
    export_to("");

    show_texts({"second"});
    expect_dialog(choose_march);
    expect_box("提示", "“2024.3.xlsx”已经存在，是否替换?", QMessageBox::No);
    expect_dialog([](QWidget& /*dialog*/) { press(Qt::Key_Escape); });
    export_to("");
    EXPECT_THAT(spreadsheet_rows("2024.3.xlsx"), ElementsAre("备注", "first"));

    expect_dialog(choose_march);
    expect_box("提示", "“2024.3.xlsx”已经存在，是否替换?", QMessageBox::Yes);
    expect_box("提示", "输出成功!");
    export_to("");
    EXPECT_THAT(spreadsheet_rows("2024.3.xlsx"), ElementsAre("备注", "second"));
}

// From it an operator once renamed the shop's database folder, and every save failed after that.
TEST_F(Export, TheDialogOnlyNamesAFile) {
    show_texts({"first"});
    expect_dialog([](QWidget& dialog) {
        EXPECT_FALSE(control<QWidget>(dialog, "newFolderButton").isVisible());
        for (const char* offer : {"qt_new_folder_action", "qt_rename_action", "qt_delete_action"})
            EXPECT_FALSE(dialog.findChild<QAction*>(offer)->isVisible()) << offer;

        auto& files = dynamic_cast<QFileDialog&>(dialog);
        files.setDirectory(QDir::currentPath());
        files.selectFile("db");
        control<QWidget>(dialog, "listView").setFocus();
        for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_F2}) press(key);
        type_text("gone\n");
        files.reject();
    });
    export_to("");
    EXPECT_TRUE(QFileInfo::exists("db/calvessa.db"));
}

/// Counts what is painted in one window.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(const QWidget& window) : window_(window) {
        QApplication::instance()->installEventFilter(this);
    }
    ~PaintCounter() override { QApplication::instance()->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(PaintCounter)

    std::atomic<int> paints = 0;  // also read by the thread that packs a file

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == &window_) ++paints;
        return false;
    }

    const QWidget& window_;
};

// Writing a large file takes seconds, in which the place of the closed dialog would stay empty.
TEST_F(Export, TheWindowUnderTheDialogIsPaintedBeforeTheFileIsWritten) {
    show_texts({"first"});
    const PaintCounter painted(*host->window());
    int paints_before_closing = 0;
    expect_dialog([&](QWidget& /*dialog*/) {
        paints_before_closing = painted.paints;
        choose_file("list");
    });
    int paints_at_the_box = 0;
    expect_box("提示", testing::Truly([&](const std::string& text) {
                   paints_at_the_box = painted.paints;
                   return text == "输出成功!";
               }));
    export_to("");
    EXPECT_GT(paints_at_the_box, paints_before_closing);
}

// Packing the file of a long list takes seconds, in which the place of another program's window, moved away, would stay
// as that window left it. The packing here lasts until the window has been painted again, or for good.
TEST_F(Export, TheWindowIsPaintedWhileTheFileIsPacked) {
    show_texts({"first"});
    const PaintCounter painted(*host->window());
    std::atomic<bool> packed_by_the_window_thread = false;
    std::atomic<bool> painted_while_packing = false;
    on_packing = [&] {
        if (painted_while_packing || packed_by_the_window_thread) return;
        // There, nothing can be painted until the packing is done.
        if (QThread::currentThread() == QApplication::instance()->thread()) {
            packed_by_the_window_thread = true;
            return;
        }
        const int before = painted.paints;
        const QDeadlineTimer long_enough(std::chrono::minutes(1));
        while (painted.paints == before && !long_enough.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        painted_while_packing = painted.paints > before;
    };
    const auto stop_watching = qScopeGuard([] { on_packing = {}; });
    expect_box("提示", "输出成功!");
    export_to("list.xlsx");
    EXPECT_FALSE(packed_by_the_window_thread);
    EXPECT_TRUE(painted_while_packing);
    EXPECT_THAT(spreadsheet_rows("list.xlsx"), ElementsAre("备注", "first"));
}

// A pipe, or a file of /proc, blocks whoever reads it: a dialog that looked into the files to choose their icons would
// hang. What the folder's watch sees opened, besides the folder itself, the dialog has read.
TEST_F(Export, TheDialogListsFilesWithoutReadingThem) {
    ASSERT_TRUE(QDir().mkdir("listed"));
    ASSERT_EQ(mkfifo("listed/pipe", 0600), 0);
    for (const char* name : {"listed/notes", "listed/2024.3.xlsx"}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("text") == 4);
    }
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(inotify_add_watch(watch, "listed", IN_OPEN | IN_ACCESS), 0);
    const auto files_opened = [watch] {
        QStringList opened;
        alignas(inotify_event) std::array<char, 4096> events{};
        for (ssize_t length = 0; (length = read(watch, events.data(), events.size())) > 0;) {
            for (const char* at = events.data(); at < events.data() + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);  // NOLINT
                if ((event->mask & IN_ISDIR) == 0) opened << QString::fromUtf8(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return opened;
    };

    show_texts({"first"});
    expect_dialog([&](QWidget& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        auto& list = control<QAbstractItemView>(dialog, "listView");
        auto* model = qobject_cast<QFileSystemModel*>(list.model());
        ASSERT_NE(model, nullptr);
        // What gathers the list beside the dialog has looked at every file, and the dialog has taken in all it found.
        const QString folder = QDir("listed").absolutePath();
        const QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        files.setDirectory(folder);
        EXPECT_TRUE(QTest::qWaitFor([&] { return loaded.contains({folder}); }, 5000));
        EXPECT_EQ(list.model()->rowCount(list.rootIndex()), 1);  // the workbook, by its kind
        const QModelIndex listed = list.model()->index(0, 0, list.rootIndex());
        static_cast<void>(listed.data(Qt::DecorationRole));
        static_cast<void>(listed.siblingAtColumn(2).data());  // its kind
        files.reject();
    });
    export_to("");
    EXPECT_THAT(files_opened(), testing::IsEmpty());
    close(watch);
}

TEST_F(Export, AFailureIsReportedAndLeavesTheFormerFileWhole) {
    show_texts({"first"});
    exported();
    expect_box("提示", "无法写入“nowhere/list.xlsx”\r\n文件夹不存在，或者没有写入的权限。");
    export_to("nowhere/list.xlsx");

    // With the second limit the packed file would fit, but not the rows that it is packed from.
    for (const auto& [row_count, limit] : {std::pair{1, 1'000}, {5'000, 100'000}}) {
        show_texts(QStringList(row_count, "second"));
        const FullDisk full(limit);
        expect_box("提示", StartsWith("无法写入“list.xlsx”"));
        export_to("list.xlsx");
    }
    EXPECT_THAT(spreadsheet_rows("list.xlsx"), ElementsAre("备注", "first"));
    EXPECT_THAT(QDir().entryList({"list*"}), ElementsAre("list.xlsx"));
}

// A real small disk, which holds the file and the temporary folder, filled up to leave more and more room. Each export
// over a good file either writes the new one whole or leaves the former one as it was, whether or not the free room
// can be told; where it can, an export needs only the room of its own files.
TEST_F(Export, OnAFullDiskTheFileIsWholeOrTheFormerOneStays) {
    ASSERT_TRUE(QDir().mkdir("disk"));
    if (mount("tmpfs", "disk", "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") != 0)
        GTEST_SKIP() << "no small file system can be mounted here: " << std::strerror(errno);
    const auto unmount = qScopeGuard([] { umount2("disk", MNT_DETACH); });
    ASSERT_TRUE(QDir().mkdir("disk/tmp"));
    const QByteArray former_temporary_folder = qgetenv("TMPDIR");
    qputenv("TMPDIR", QDir("disk/tmp").absolutePath().toUtf8());
    const auto restore = qScopeGuard([&] {
        room_is_untold = false;
        qputenv("TMPDIR", former_temporary_folder);
    });
    const auto leave_room = [](qint64 room) {
        struct statvfs disk {};
        ASSERT_EQ(statvfs("disk", &disk), 0);
        QFile filler("disk/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray block(4096, 'x');
        for (qint64 left = static_cast<qint64>(disk.f_bavail * disk.f_frsize) - room; left > 0; left -= block.size())
            filler.write(block.left(static_cast<int>(std::min<qint64>(left, block.size()))));
    };
    const QStringList second(400, "第二次输出的一行文字");

    for (const bool untold : {true, false}) {
        SCOPED_TRACE(untold ? "the room untold" : "the room told");
        show_texts({"first"});
        expect_box("提示", "输出成功!");
        export_to("disk/list.xlsx");
        show_texts(second);

        std::optional<qint64> room_that_sufficed;
        for (qint64 room = 0; room <= 256 * 1024 && !room_that_sufficed; room += 8 * 1024) {
            SCOPED_TRACE(room);
            leave_room(room);
            room_is_untold = untold;
            bool told_success = false;
            on_unexpected([&](QWidget& box) {
                const QString text = dynamic_cast<QMessageBox&>(box).text();
                told_success = text == "输出成功!";
                if (!told_success) {
                    EXPECT_TRUE(text.startsWith("无法写入")) << text.toStdString();
                }
                box.close();
            });
            export_to("disk/list.xlsx");
            on_unexpected({});
            room_is_untold = false;
            QFile::remove("disk/filler");

            if (told_success) {
                room_that_sufficed = room;
                EXPECT_EQ(spreadsheet_rows("disk/list.xlsx"), QStringList{"备注"} + second);
            } else {
                EXPECT_THAT(spreadsheet_rows("disk/list.xlsx"), ElementsAre("备注", "first"));
            }
            EXPECT_THAT(QDir("disk").entryList(QDir::Files | QDir::Hidden), ElementsAre("list.xlsx"));
        }
        EXPECT_TRUE(room_that_sufficed) << "the export never went through";
    }
}

}  // namespace
}  // namespace perivane::test
