// Taking the entries of a code table off its text one by one.

#include "querybuilder/value_picker.h"

#include "harness/shop_test.h"

namespace perivane::test {
namespace {

using namespace querybuilder;

/// The entries as "data=shown", then the rest that stopped the run.
QString entries_of(QString code_table) {
    QStringList taken;
    QString data;
    QString shown;
    while (getval(code_table, data, shown) == 0) taken << data + '=' + shown;
    return taken.join(' ') + '|' + code_table;
}

TEST(ValuePicker, TakesTheEntriesOfACodeTableInTurn) {
    const std::pair<const char*, const char*> cases[] = {
        {"男\tM/女\tF/", "M=男 F=女|"},
        {"A\t1/ B\t2", "1=A 2=B|"},
        {"A\t1\t2/B\t3", "1\t2=A 3=B|"},
        {"A\t1/B/C\t3", "1=A|C\t3"},
        {"   ", "|"},
        {"", "|"},
    };
    for (const auto& [code_table, entries] : cases) EXPECT_EQ(entries_of(code_table), entries) << code_table;
}

}  // namespace
}  // namespace perivane::test
