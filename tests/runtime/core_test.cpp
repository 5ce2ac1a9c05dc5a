// Values, texts, settings and the registry.

#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>

#include "harness/failure_texts.h"
#include "runtime/core/installation.h"
#include "runtime/core/profile.h"
#include "runtime/core/registry.h"
#include "runtime/core/text.h"
#include "runtime/windows/window.h"

namespace perivane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Decimal, ReadsAmountsExactlyOrNotAtAll) {
    const std::pair<const char*, const char*> read[] = {
        {"12", "12.00"}, {"-0.05", "-0.05"}, {".5", "0.50"}, {"7.", "7.00"}, {"1,200.100", "1200.10"}};
    for (const auto& [text, shown] : read) EXPECT_EQ(Value(Decimal::parse(text)).text(), shown);
    for (const char* text : {"", "-", ".", "1.005", "1e3", "12a", "1,5", "1 2", "9999999999999999"}) {
        EXPECT_FALSE(Decimal::parse(text)) << text;
    }
}

TEST(Decimal, ScalingRoundsHalvesAwayFromZero) {
    EXPECT_EQ(Decimal(10).scaled(Decimal(80), Decimal(50)), Decimal(16));
    EXPECT_EQ(Decimal::from_hundredths(101).scaled(Decimal(1), Decimal(2)).to_string(), "0.51");
    EXPECT_EQ(Decimal::from_hundredths(101).scaled(Decimal(-1), Decimal(2)).to_string(), "-0.51");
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
    EXPECT_EQ(gbk_left("a卡号", 4), "a卡");
    EXPECT_EQ(gbk_left("a😀", 4), "a");
    EXPECT_EQ(gbk_left("a😀b", 5), "a😀");
}

TEST(Profile, KeepsAnyValueAsItIsAndFromOtherUsers) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("settings.ini");
    for (const QString value : {"a,b;c#d=e", " blanks ", "\"quoted\"", R"(C:\new\%41)", "口令", ""}) {
        ASSERT_TRUE(set_profile_string(path, "Section", "key", value));
        EXPECT_EQ(profile_string(path, "section", "KEY", "missing"), value);
    }
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(profile_string(path, "other", "key", "missing"), "missing");
}

TEST(Registry, NamesWhatItCannotFind) {
    EXPECT_THAT([] { create_object<Object>("w_nobody"); }, ThrowsMessage<ScriptError>(HasSubstr("w_nobody")));
    EXPECT_THAT([] { create_object<Window>("U_DataWindow"); }, ThrowsMessage<ScriptError>(HasSubstr("another kind")));
    EXPECT_THAT([] { load_libraries(std::array{"missing"}); }, ThrowsMessage<ScriptError>(HasSubstr("missing")));
}

}  // namespace
}  // namespace perivane
