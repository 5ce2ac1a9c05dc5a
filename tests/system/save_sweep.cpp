/*
 * Measures one save against two snapshots of the books, one taken before it and one after a
 * faultless run. The constructor makes both, along with a copy of the database file from which
 * start_over rebuilds the shop. After a later press, the current rows must equal one of the
 * snapshots, and the boxes collected by press must agree with the one that matched. A save
 * reported as failed is then pressed again and has to reach the second snapshot.
 */
#include "system/save_sweep.h"

#include <QFileInfo>

#include "contracts/shop_folder.h"
#include "faults/failing_calls.h"

namespace perivane::test {

using testing::ElementsAre;
using testing::IsEmpty;

// Beside the database's folder, which a test may replace with a small file system.
SaveSweep::SaveSweep(const Save& save)
    : save_(save), kept_(QFileInfo(shop_folder::database_file).fileName() + ".kept") {
    // The copy must precede the press, as start_over restores from it; before_ was already filled
    // by its member initializer.
    EXPECT_TRUE(QFile::copy(shop_folder::database_file, kept_));
    QWidget& button = save_.enter();
    failing_calls::make({});
    const QStringList boxes = press(button);
    calls_ = failing_calls::calls();
    after_ = books();
    EXPECT_THAT(rows(save_.proof), ElementsAre(save_.stored));
    EXPECT_TRUE(boxes.size() == 1 && is_box(boxes[0], save_.success)) << boxes.join('\n').toStdString();
    start_over();
}

std::vector<int> SaveSweep::calls_in_turn() const {
#if defined(__SANITIZE_ADDRESS__)
    constexpr int every = 3;
#else
    constexpr int every = 1;
#endif
    constexpr int all_of_the_last = 12;  // the database's writes and syncs, the journal's deletion, the folder's sync
    std::vector<int> calls;
    for (int call = static_cast<int>(calls_.size()); call > 0; --call) {
        // With every = 3 and 20 calls, 20 down to 9 are all kept, then 6 and 3. With 12 calls or
        // fewer, none is left out.
        if (call > static_cast<int>(calls_.size()) - all_of_the_last || call % every == 0) calls.push_back(call);
    }
    return calls;
}

void SaveSweep::start_over(bool logging_in) {
    stop();
    database().disconnect();
    QFile::remove(shop_folder::database_file);
    // A journal left by an interrupted save belongs to the old file, and SQLite could roll it back
    // into the fresh copy. The database itself is removed because QFile::copy does not overwrite.
    QFile::remove(shop_folder::database_file + QString("-journal"));
    EXPECT_TRUE(QFile::copy(kept_, shop_folder::database_file));
    if (!logging_in) return;
    log_in();
    connect_database();
}

void SaveSweep::connect_database() {
    EXPECT_TRUE(database().connect(shop_folder::database_file, *shop_folder::database_password.read()));
}

QStringList SaveSweep::press(QWidget& button) {
    QStringList boxes;
    on_unexpected([&](QWidget& box) {
        boxes << box.windowTitle() + '|' + dynamic_cast<QMessageBox&>(box).text();
        box.close();
    });
    click(button);
    // The handler refers to the local list, so it must not outlive this call.
    on_unexpected({});
    return boxes;
}

std::optional<SaveSweep::Books> SaveSweep::expect_whole_books() {
    EXPECT_THAT(rows("PRAGMA integrity_check"), ElementsAre("ok"));
    if (save_.keeps_books_balanced) {
        EXPECT_THAT(rows(cards_that_do_not_add_up), IsEmpty());
    }

    const QStringList now = books();
    if (now == before_) return Books::as_before;
    if (now == after_) return Books::stored_once;
    ADD_FAILURE() << "half stored, or stored more than once";
    return std::nullopt;
}

std::optional<SaveSweep::Books> SaveSweep::expect_told_truly(const QStringList& boxes) {
    const std::optional<Books> state = expect_whole_books();
    const std::string told = boxes.join('\n').toStdString();
    if (!state) {
        ADD_FAILURE() << "and the box said: " << told;
    } else if (*state == Books::as_before) {
        // A grid that fails to write shows the engine's own box first.
        const auto is_engine_box = [](const QString& box) { return box.startsWith("数据库错误|"); };
        // The check for emptiness comes first because end() - 1 needs an element. A lone box
        // leaves all_of an empty range, so only the failure text is tested.
        EXPECT_TRUE(!boxes.empty() && std::all_of(boxes.begin(), boxes.end() - 1, is_engine_box) &&
                    is_box(boxes.back(), save_.failure))
            << "not stored, and the box said: " << told;
    } else {
        EXPECT_TRUE(boxes.size() == 1 && (is_box(boxes[0], save_.success) || is_box(boxes[0], stored_in_doubt)))
            << "stored, and the box said: " << told;
    }
    return state;
}

void SaveSweep::expect_told_truly_and_retry(const QPointer<QWidget>& button, const QStringList& boxes) {
    const auto books = expect_told_truly(boxes);
    // An empty result equals neither state, so it is not counted; its failure is already recorded.
    if (books == Books::as_before) {
        ++told_failed_;
        ASSERT_TRUE(button) << "the form has gone with the failure";
        EXPECT_EQ(expect_told_truly(press(*button)), Books::stored_once) << "on the retry";
    } else if (books == Books::stored_once) {
        ++told_stored_;
    }
}

std::string SaveSweep::outcomes() const {
    return std::to_string(told_failed_) + " saves told as failed and stored once by the retry, " +
           std::to_string(told_stored_) + " stored and told so";
}

bool is_box(const QString& shown, const Box& box) {
    // Only the beginning has to match, so "A|B" also accepts "A|B and more".
    return shown.startsWith(QString(box.title) + '|' + box.text);
}

}  // namespace perivane::test
