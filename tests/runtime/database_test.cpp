// The transaction object and the SQL functions.

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>

#include "harness/shop_test.h"

namespace perivane::test {
namespace {

/// Which syncs of the disk fail: none, those of the database's folder, or those of the database file itself.
enum class FailingSync { none, folder, database_file };
FailingSync failing_sync = FailingSync::none;
// A sync is given a descriptor and no name, so the database file is known by its inode number.
ino_t database_file = 0;

// A descriptor that fstat refuses goes on to the real function, which then reports its own error.
// The folder case matches a directory of any name.
bool sync_fails(int descriptor) {
    struct stat status {};
    if (failing_sync == FailingSync::none || fstat(descriptor, &status) != 0) return false;
    return failing_sync == FailingSync::folder ? S_ISDIR(status.st_mode) : status.st_ino == database_file;
}

/// Calls the C library's own function of that name.
template <typename Function>
Function* next_definition(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
}

}  // namespace
}  // namespace perivane::test

// The database syncs through these; this executable's own definitions come first.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name): the C library's names are reserved ones
extern "C" int fsync(int descriptor) {
    using perivane::test::sync_fails;
    if (sync_fails(descriptor)) return errno = EIO, -1;
    static auto* const real = perivane::test::next_definition<int(int)>("fsync");
    return real(descriptor);
}

extern "C" int fdatasync(int descriptor) {
    using perivane::test::sync_fails;
    if (sync_fails(descriptor)) return errno = EIO, -1;
    static auto* const real = perivane::test::next_definition<int(int)>("fdatasync");
    return real(descriptor);
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)

namespace perivane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DatabaseTest : public ShopTest {
protected:
    DatabaseTest() { start(); }

    // Writes through the program's connection and leaves the transaction open: rows() reads
    // through another connection and sees the card after a commit. The same number twice fails on
    // the key.
    static SqlResult add_card(const QString& number) {
        return sqlca().execute("INSERT INTO card (kh) VALUES (?)", {number});
    }
};

TEST_F(DatabaseTest, TellsSuccessFromNoRowAndFailure) {
    EXPECT_EQ(add_card("1").code(), 0);
    EXPECT_EQ(sqlca().execute("UPDATE card SET je = 1 WHERE kh = '2'").code(), 100);
    EXPECT_EQ(sqlca().select_row("SELECT je FROM card WHERE kh = '2'").result.code(), 100);
    // Two statements in one text are refused before the DELETE can run. The failed query leaves
    // the open transaction usable, as the commit below still stores card 1.
    EXPECT_EQ(sqlca().select("SELECT 1; DELETE FROM card").result.code(), -1);
    EXPECT_THAT(rows("SELECT kh FROM card"), IsEmpty());
    EXPECT_TRUE(sqlca().commit());
    EXPECT_THAT(rows("SELECT kh FROM card"), ElementsAre("1"));
}

TEST_F(DatabaseTest, KnowsAnUpdateByItsStatementAndNotByItsFirstWord) {
    ASSERT_TRUE(add_card("1"));
    // An UPDATE that meets no row is told as no_row, while an INSERT or DELETE without rows is a
    // success. A comment or a WITH ahead of the statement must not hide its kind.
    const std::pair<const char*, SqlResult::Code> cases[] = {
        {"/* the card */ UPDATE card SET je = 1 WHERE kh = '2'", SqlResult::no_row},
        {"WITH wanted(kh) AS (SELECT '2') UPDATE card SET je = 1 WHERE kh IN (SELECT kh FROM wanted)",
         SqlResult::no_row},
        {"UPDATE card SET je = 1 WHERE kh = '1'", SqlResult::success},
        {"INSERT INTO card (kh) SELECT kh FROM card WHERE kh = '2'", SqlResult::success},
        {"DELETE FROM card WHERE kh = '2'", SqlResult::success},
        {"INSERT INTO card (kh, je) VALUES ('3', 2.5)", SqlResult::success},  // whose trigger rounds it by an UPDATE
    };
    for (const auto& [statement, code] : cases) EXPECT_EQ(sqlca().execute(statement).code(), code) << statement;
    EXPECT_TRUE(sqlca().commit());
    EXPECT_THAT(rows("SELECT kh, je FROM card"), ElementsAre("1|1", "3|2"));
}

TEST_F(DatabaseTest, HalfASaveIsNotStoredEvenWhenNobodyLooksAtTheResults) {
    static_cast<void>(add_card("1"));
    static_cast<void>(add_card("1"));
    // Comes after the failed duplicate. It must not begin a transaction of its own, or the commit
    // would store card 2 without card 1.
    static_cast<void>(add_card("2"));
    sql("INSERT INTO card (kh) VALUES ('other')");  // the failed transaction holds no lock
    EXPECT_FALSE(sqlca().commit());
    EXPECT_THAT(rows("SELECT kh FROM card"), ElementsAre("other"));

    // The failed commit ends that transaction, and the connection takes new work; card 1 is free,
    // as it was never stored.
    EXPECT_TRUE(sqlca().atomically([] { return add_card("1"); }));
}

TEST_F(DatabaseTest, ASaveThatThrowsOrCannotCommitIsRolledBack) {
    const auto throwing = []() -> SqlResult {
        static_cast<void>(add_card("1"));
        throw ScriptError("on the way");
    };
    EXPECT_THROW(static_cast<void>(sqlca().atomically(throwing)), ScriptError);
    break_commits();
    EXPECT_FALSE(sqlca().atomically([] { return add_card("2"); }));
    heal();
    // Nothing may be left to store: a card still pending from either attempt would appear after
    // this commit.
    EXPECT_TRUE(sqlca().commit());
    EXPECT_THAT(rows("SELECT kh FROM card"), IsEmpty());
}

// The journal is deleted at the moment of storing, and the folder is synced after that.
TEST_F(DatabaseTest, ACommitIsStoredExactlyWhenTheDiskFailsAfterTheJournalIsGone) {
    struct stat status {};
    ASSERT_EQ(stat(sqlca().path().toLocal8Bit().constData(), &status), 0);
    database_file = status.st_ino;

    for (const auto& [failing, stored] : {std::pair{FailingSync::folder, true}, {FailingSync::database_file, false}}) {
        SCOPED_TRACE(failing == FailingSync::folder ? "the folder's sync fails" : "the file's sync fails");
        sql("DELETE FROM card");
        ASSERT_TRUE(add_card("1"));
        // From here the commit alone is hit. When the folder's sync fails the journal is already
        // gone, so the card is stored, yet the result is in doubt; when the file's sync fails the
        // journal still stands and the card is taken back.
        failing_sync = failing;
        const SqlResult committed = sqlca().commit();
        failing_sync = FailingSync::none;

        EXPECT_EQ(static_cast<bool>(committed), stored);
        EXPECT_EQ(committed.is_in_doubt(), stored) << "every sync of the folder fails, the one made again too";
        EXPECT_EQ(rows("SELECT kh FROM card"), stored ? QStringList{"1"} : QStringList{});
        EXPECT_TRUE(sqlca().atomically([] { return add_card("2"); }));  // the connection works on
    }
}

TEST_F(DatabaseTest, TellsWhyItRefusesAValueInChineseAlone) {
    sql("INSERT INTO card (kh) VALUES ('1')");
    const std::pair<const char*, const char*> cases[] = {
        {"INSERT INTO sfsfgl (fwxm) VALUES ('一二三四五六七八九十一')", "数据不符合要求（服务项目最多10个字）"},
        {"INSERT INTO card (kh) VALUES (NULL)", "数据不符合要求（必须填写的项目是空的）"},
        {"INSERT INTO card (kh) VALUES ('1')", "数据不符合要求（与已有的记录重复）"},
        {"INSERT INTO xtcs (csbh) VALUES (2147483648)", "数据不符合要求（超出允许的范围）"},
    };
    for (const auto& [statement, reason] : cases) {
        EXPECT_EQ(sqlca().execute(statement).error(), reason) << statement;
        // A failed statement spoils the transaction, so each case needs a new one.
        sqlca().rollback();
    }
}

/// What the program writes to its log meanwhile.
class CaughtLog {
public:
    // Installs the handler before clearing, so the list starts empty. Messages go to the list and
    // not on to the former handler, which the destructor puts back; a copy would do that twice,
    // hence none is allowed.
    CaughtLog() : previous_(qInstallMessageHandler(catch_message)) { caught().clear(); }
    ~CaughtLog() { qInstallMessageHandler(previous_); }
    CaughtLog(const CaughtLog&) = delete;
    CaughtLog& operator=(const CaughtLog&) = delete;

    // Static, because Qt takes a plain function as handler, which has no object to write to.
    static QStringList& caught() {
        static QStringList messages;
        return messages;
    }

private:
    static void catch_message(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
        caught() << message;
    }

    QtMessageHandler previous_;
};

// The operator reads Chinese alone; the engine's own words are for the log.
TEST_F(DatabaseTest, TellsWhyItFailsInChineseAndLogsTheEnginesWords) {
    const CaughtLog log;
    EXPECT_EQ(sqlca().execute("SELECT nothing FROM card").error(), "数据库操作失败");
    sqlca().rollback();

    // The harness's own connection takes the lock; the rollback after the attempt gives it back.
    rows("BEGIN EXCLUSIVE");  // another program holds the lock
    EXPECT_EQ(add_card("1").error(), "数据库正被其他程序使用，请稍后再试");
    database().rollback();
    sqlca().rollback();

    // A connection of its own, so that the wrong password does not disturb sqlca.
    Transaction wrong_password;
    EXPECT_EQ(wrong_password.connect(sqlca().path(), "wrong").error(),
              "数据库口令不对，或者文件已损坏、不是本系统的数据库");
    EXPECT_THAT(log.caught(), ElementsAre("database: no such column: nothing", "database: database is locked",
                                          "database: file is encrypted or is not a database"));
}

TEST_F(DatabaseTest, ABegunTransactionKeepsWhatItReadsFromOtherWriters) {
    ASSERT_TRUE(sqlca().begin());
    // begin takes the lock at once, though nothing has been read or written yet.
    EXPECT_FALSE(database().execute_and_commit("INSERT INTO card (kh) VALUES ('other')"));
    EXPECT_TRUE(sqlca().commit());
    EXPECT_TRUE(database().execute_and_commit("INSERT INTO card (kh) VALUES ('other')"));
}

TEST_F(DatabaseTest, OffersDateAndMoneyFunctions) {
    // datediff counts the borders crossed: one day over New Year is 1 year. dateadd turns a day
    // that the month lacks into its last one, so 29 February plus a year gives 28 February, and a
    // result out of range is null. CONVERT inside a text literal stays as it is. money_sum of no
    // rows is 0, where SQL's sum gives null.
    const std::pair<const char*, const char*> cases[] = {
        {"now()", "2024-03-05 10:00:00"},
        {"cdate('2024-3-5')", "2024-03-05 00:00:00"},
        {"cdate('2024-02-30')", "null"},
        {"CONVERT(DATE,'2024-3-5') || convert( date , '20240306')", "2024-03-05 00:00:002024-03-06 00:00:00"},
        {"/* it's */ 'a''CONVERT(DATE,' || CONVERT(DATE,'2024-3-5')", "a'CONVERT(DATE,2024-03-05 00:00:00"},
        {"dateadd('yyyy', 1, '2024-02-29 08:00:00')", "2025-02-28 08:00:00"},
        {"dateadd('d', 99999999999, now())", "null"},
        {"datediff('yyyy', '2023-12-31', '2024-01-01')", "1"},
        {"datediff('d', now(), '2024-03-01')", "-4"},
        {"iif(NULL, 'yes', 'no')", "no"},
        {"money_sum(je) FROM card", "0"},
    };
    for (const auto& [expression, value] : cases)
        EXPECT_THAT(rows(QString("SELECT ") + expression), ElementsAre(value)) << expression;

    const QString many_tenths = "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) ";
    // money_sum adds 100,000 tenths to exactly 10,000; the plain sum drifts, as 0.1 has no exact
    // binary form.
    EXPECT_THAT(rows(many_tenths + "SELECT money_sum(0.1) = 10000, sum(0.1) = 10000 FROM n"), ElementsAre("1|0"));
}

}  // namespace
}  // namespace perivane::test
