// Values, texts, settings, waits, files and the registry.

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "harness/environment.h"
#include "harness/failure_texts.h"
#include "runtime/core/countdown.h"
#include "runtime/core/disk.h"
#include "runtime/core/installation.h"
#include "runtime/core/profile.h"
#include "runtime/core/registry.h"
#include "runtime/core/text.h"
#include "runtime/windows/window.h"

namespace {

/// How often the process's mask of new files' modes was set.
int umask_calls = 0;

}  // namespace

// Reading the mask with umask() sets it too. This executable's definition comes first.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library's name is a reserved one
extern "C" mode_t umask(mode_t mask) {
    // The count covers the test's own calls as well as those of the code under test, so a test
    // sets it to zero after installing its mask.
    ++umask_calls;
    // RTLD_NEXT finds the definition after this executable's, the C library's. Calling umask by
    // name here would come back to this function without end; the static keeps the lookup to the
    // first call.
    static auto* const real = reinterpret_cast<mode_t (*)(mode_t)>(dlsym(RTLD_NEXT, "umask"));  // NOLINT
    return real(mask);
}

namespace perivane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Decimal, ReadsAmountsExactlyOrNotAtAll) {
    const std::pair<const char*, const char*> read[] = {
        {"12", "12.00"}, {"-0.05", "-0.05"}, {".5", "0.50"}, {"7.", "7.00"}, {"1,200.100", "1200.10"}};
    for (const auto& [text, shown] : read) EXPECT_EQ(Value(Decimal::parse(text)).text(), shown);
    // 1.005 has a third decimal that is not zero, so reading it would lose something, while the
    // last zero of 1,200.100 can go. The comma in 1,5 does not stand before three digits.
    for (const char* text : {"", "-", ".", "1.005", "1e3", "12a", "1,5", "1 2", "9999999999999999"}) {
        EXPECT_FALSE(Decimal::parse(text)) << text;
    }
}

TEST(Decimal, ScalingRoundsHalvesAwayFromZero) {
    // The first argument multiplies and the second divides: 10 * 80 / 50 = 16.
    EXPECT_EQ(Decimal(10).scaled(Decimal(80), Decimal(50)), Decimal(16));
    // 1.01 / 2 = 0.505, half a hundredth, which goes up to 0.51; below zero it must go down to
    // -0.51, where rounding upwards would give -0.50.
    EXPECT_EQ(Decimal::from_hundredths(101).scaled(Decimal(1), Decimal(2)).to_string(), "0.51");
    EXPECT_EQ(Decimal::from_hundredths(101).scaled(Decimal(-1), Decimal(2)).to_string(), "-0.51");
    // The result fits, but the product on the way does not: in hundredths it is about 10^22, and
    // 64 bits end near 9.2 * 10^18.
    EXPECT_EQ(Decimal(999'999'999).scaled(Decimal(999'999'999), Decimal(999'999'999)), Decimal(999'999'999));
}

TEST(DateTime, ReadsTheWaysInWhichPeopleTypeDates) {
    for (const char* text : {"20240229", "2024-2-29", "2024/02/29", "2024年02月29日", " 2024-02-29 00:00 "}) {
        EXPECT_EQ(Value(DateTime::parse(text)).text(), "2024-02-29 00:00:00") << text;
    }
    for (const char* text : {"20230229", "24-02-29", "2024-02", "00000101", "2024-02-29 24:00:00", "今天"}) {
        EXPECT_FALSE(DateTime::parse(text)) << text;
    }
}

TEST(Text, ACutNeverSplitsACharacter) {
    EXPECT_EQ(gbk_length(QString("a卡😀")), 7);
    // a and 卡 take 3 of the 4 bytes; 号 would need two more, so the last byte stays unused.
    EXPECT_EQ(gbk_left("a卡号", 4), "a卡");
    // The emoji needs 4 bytes after the 1 of a: a limit of 4 drops it whole, and the 5 of the next
    // line just hold it.
    EXPECT_EQ(gbk_left("a😀", 4), "a");
    EXPECT_EQ(gbk_left("a😀b", 5), "a😀");
}

/// A text in each form in which a name can come.
struct TextForms {
    explicit TextForms(const QString& text) : utf16(text), utf8(text.toUtf8()), latin1(text.toLatin1()) {}

    // The views point into this object's members, so it must outlive them. The Latin-1 form is
    // given only where converting it back yields the same text, which leaves it out for Chinese.
    std::vector<QAnyStringView> all() const {
        std::vector<QAnyStringView> forms{utf16, QUtf8StringView(utf8)};
        if (QString::fromLatin1(latin1) == utf16) forms.emplace_back(QLatin1StringView(latin1));
        return forms;
    }

    QString utf16;
    QByteArray utf8;
    QByteArray latin1;
};

// Names come as UTF-16, Latin-1 or UTF-8, in which the same text takes more or fewer units: each pair in each form.
TEST(Text, NamesAreEqualInAnyCaseAndInAnyForm) {
    const std::tuple<QString, QString, bool> pairs[] = {
        {"kh", "KH", true},
        {"Kh", "kH", true},
        {"kh", "khx", false},
        {"kh", "kx", false},
        {"kh1", "KH2", false},
        {"\u212Ah", "KH", true},  // the Kelvin sign, whose folded case is k
        {"", "k", false},
        {"卡号", "卡号", true},
        {"卡号", "kh", false},
        {"\u00E9", "\u00C9", true},
        {QString::fromUcs4(U"\U00010400"), QString::fromUcs4(U"\U00010428"), true},
        {"\u00DF", "ss", false},
    };
    for (const auto& [left, right, equal] : pairs) {
        // Named objects, since the views that all() returns would dangle if it were called on a
        // temporary.
        const TextForms left_forms(left);
        const TextForms right_forms(right);
        for (const QAnyStringView left_form : left_forms.all()) {
            for (const QAnyStringView right_form : right_forms.all()) {
                EXPECT_EQ(equal_ignoring_case(left_form, right_form), equal)
                    << left.toStdString() << " and " << right.toStdString();
            }
        }
    }
}

TEST(Profile, KeepsAnyValueAsItIsAndFromOtherUsers) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("settings.ini");
    for (const QString value : {"a,b;c#d=e", " blanks ", "\"quoted\"", R"(C:\new\%41)", "口令", ""}) {
        ASSERT_TRUE(set_profile_string(path, "Section", "key", value));
        // Section and key are read in another case than they were written in. The empty value must
        // come back as empty and not as the default.
        EXPECT_EQ(profile_string(path, "section", "KEY", "missing"), value);
    }
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(profile_string(path, "other", "key", "missing"), "missing");
}

TEST(Countdown, AnExceptionEndsItsHandlerAndNotTheProgram) {
    using namespace std::chrono_literals;
    QStringList reported;
    set_script_error_handler([&](const QString& reason) { reported << reason; });
    // Declared after the list that the handler writes to, so the handler is replaced before the
    // list is gone, also on an early exit.
    const auto restore = qScopeGuard(test::fail_on_script_errors);
    Countdown countdown([] { throw ScriptError("at the end"); });

    hold_time(true);
    countdown.start(1ms);
    EXPECT_NO_THROW(pass_time(1ms));
    hold_time(false);
    countdown.start(0ms);  // on Qt's timer
    // Runs the event loop, without which Qt's timer would not fire, until both countdowns have
    // reported.
    EXPECT_TRUE(QTest::qWaitFor([&] { return reported.size() == 2; }));
    EXPECT_EQ(reported, QStringList({"at the end", "at the end"}));
}

TEST(Disk, AFileTakesTheModeOfTheOneThatItReplacesOrOfANewOne) {
    const QTemporaryDir folder;
    // A new file's 0666 less the bits of 027 is 0640, the mode expected below; the kept file has
    // 0600, which the mask alone would not give.
    const mode_t former_mask = ::umask(027);
    const auto restore = qScopeGuard([&] { ::umask(former_mask); });
    QFile kept(folder.filePath("kept"));
    ASSERT_TRUE(kept.open(QFile::WriteOnly) && kept.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    kept.close();

    umask_calls = 0;
    for (const auto& [name, mode] : {std::pair{"new", 0640}, {"kept", 0600}}) {
        EXPECT_TRUE(replace_file(folder.filePath(name), QByteArray("bytes")).is_written()) << name;
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(folder.filePath(name)).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, static_cast<mode_t>(mode)) << name;
    }
    EXPECT_EQ(umask_calls, 0);  // which would give the files of every other thread the mode of a mask of 0 meanwhile
}

TEST(Registry, NamesWhatItCannotFind) {
    EXPECT_THAT([] { create_object<Object>("w_nobody"); }, ThrowsMessage<ScriptError>(HasSubstr("w_nobody")));
    EXPECT_THAT([] { create_object<Window>("U_DataWindow"); }, ThrowsMessage<ScriptError>(HasSubstr("another kind")));
    EXPECT_THAT([] { load_libraries(std::array{"missing"}); }, ThrowsMessage<ScriptError>(HasSubstr("missing")));
}

}  // namespace
}  // namespace perivane
