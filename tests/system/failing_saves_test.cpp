// Every save that touches money, on a full disk and beside a second copy of the program.

#include <sys/resource.h>

#include <QFileInfo>
#include <csignal>

#include "contracts/shop_folder.h"
#include "harness/front_desk_test.h"
#include "harness/search_sheets.h"
#include "system/desk_work.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// While it lives, this process can write to no file beyond `bytes`. That takes no privileges.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &former_limit_);
        const rlimit limit{bytes, former_limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &former_limit_);
        std::signal(SIGXFSZ, former_handler_);
    }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit former_limit_{};
    void (*former_handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class FailingSave : public FrontDeskTest, public testing::WithParamInterface<Save> {
protected:
    /// Presses the button, and returns the text of the last box that it brought.
    std::string attempt() {
        QString told;
        on_unexpected([&](QWidget& box) {
            told = dynamic_cast<QMessageBox&>(box).text();
            box.close();
        });
        click(button_);
        on_unexpected({});
        return told.toStdString();
    }

    void expect_failed(const std::string& told) {
        EXPECT_THAT(told, HasSubstr("失败"));
        EXPECT_EQ(books(), before_);
    }

    void expect_stored_once(const std::string& told) {
        EXPECT_THAT(told, HasSubstr("成功"));
        EXPECT_THAT(rows(GetParam().proof), ElementsAre(GetParam().stored));
        EXPECT_THAT(rows("PRAGMA integrity_check"), ElementsAre("ok"));
    }

private:
    QStringList before_ = books();
    QWidget& button_ = GetParam().enter();
};

// The disk gets a little more room each time, so every write to the journal and to the database is cut short in turn.
// Where the room ends inside the database, undoing the save fails as well.
TEST_P(FailingSave, OnAFullDisk) {
    constexpr int step = 3000;  // no whole page
    const auto attempt_with = [this](rlim_t room) {
        const FullDisk disk(room);
        return attempt();
    };

    expect_failed(attempt_with(0));
    const qint64 ample = 2 * QFileInfo(shop_folder::database_file).size();
    for (int room = step; room < ample && !HasFailure(); room += step) {
        SCOPED_TRACE(room);
        const std::string told = attempt_with(room);
        if (!testing::Value(told, HasSubstr("失败"))) return expect_stored_once(told);
        expect_failed(told);
    }
    ADD_FAILURE() << "the save never went through";
}

TEST_P(FailingSave, WhileASecondCopyUsesTheDatabase) {
    // One that reads lets every write through and stops the commit. One that commits keeps out even readers.
    for (const char* lock : {"BEGIN", "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(lock);
        rows(lock);
        books();
        const std::string told = attempt();
        database().rollback();
        expect_failed(told);
    }
    expect_stored_once(attempt());
}

INSTANTIATE_TEST_SUITE_P(Bookings, FailingSave, testing::ValuesIn(bookings()));
INSTANTIATE_TEST_SUITE_P(Corrections, FailingSave, testing::ValuesIn(corrections()));

class FailingCorrection : public FailingSave {};

TEST_P(FailingCorrection, AtEachWriteAndAtTheCommit) {
    expect_nothing_stored_by_failures(GetParam().writes,
                                      [this](const QString&) { EXPECT_THAT(attempt(), HasSubstr("失败")); });
    expect_stored_once(attempt());
}

INSTANTIATE_TEST_SUITE_P(Corrections, FailingCorrection, testing::ValuesIn(corrections()));

using FailingSearch = FrontDeskTest;

TEST_F(FailingSearch, IsNotTakenForNothingFound) {
    const auto while_locked = [this](const std::function<void()>& search) {
        rows("BEGIN EXCLUSIVE");
        expect_box("提示", testing::StartsWith("查询失败\r\n数据库正被其他程序使用"));
        search();
        verify();
        database().rollback();
    };
    while_locked([] { type_text("1001\n"); });
    for (const char* item_name : {"m_cardinfom", "m_sfxxwh", "m_stravel_srkh"}) {
        SCOPED_TRACE(item_name);
        Window& sheet = open_sheet(item_name);
        while_locked([&] { click(control<QWidget>(sheet, "cb_2")); });
    }
}

TEST_F(FailingSearch, LeavesNoListOfRecordsToPassForNone) {
    Window& maintenance = open_sheet("m_cardinfom");
    find(maintenance);
    Grid& cards = control<Grid>(maintenance, "dw_1");
    click_cell(cards, 1, "xm");
    rows("BEGIN EXCLUSIVE");
    expect_box("提示", testing::StartsWith("查询失败\r\n数据库正被其他程序使用"));
    click_cell(cards, 2, "xm");
    verify();
    database().rollback();
    EXPECT_EQ(control<Grid>(maintenance, "dw_2").row_count() + control<Grid>(maintenance, "dw_3").row_count(), 0);

    choose_menu("m_vipcardmony");
    sql("ALTER TABLE sfsfgl RENAME TO away");
    expect_box("提示", testing::StartsWith("查询失败\r\n"));
    click(control<QWidget>(window("w_card_op"), "sle_1"));
    type_text("1001\n");
    verify();

    sql("ALTER TABLE away RENAME TO sfsfgl");
    // The charge window's hidden grid of the card shows the engine's own box.
    for (const auto& [launch, button, title] :
         {std::tuple{"m_vipcardmony", "cb_3", "数据库错误"}, std::tuple{"m_addmony", "cb_1", "提示"}}) {
        SCOPED_TRACE(launch);
        choose_menu(launch);
        rows("BEGIN EXCLUSIVE");
        expect_box(title, HasSubstr("数据库正被其他程序使用"));
        click(control<QWidget>(window("w_card_op"), button));
        verify();
        database().rollback();
    }
}

}  // namespace
}  // namespace perivane::test
