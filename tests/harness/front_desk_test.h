#pragma once

#include "harness/shop_test.h"

namespace perivane::test {

/// A test of the daily work: logged in to the sample shop, with the cursor in the lookup sheet's number field.
class FrontDeskTest : public ShopTest {
protected:
    FrontDeskTest();

    /// Money and uses on the card, with "|" between them.
    QString balance(const QString& kh);
    /// Every card, deposit and charge, for telling whether anything has been stored.
    QStringList books();

    /// Runs `attempt` while each thing that can make a save fail is wrong in turn, and expects that it stores nothing.
    /// `writes` are the save's statements, such as "INSERT card"; `attempt` is told which of them fails, or "COMMIT".
    /// A locked database and a full disk fail the first.
    void expect_nothing_stored_by_failures(const QStringList& writes,
                                           const std::function<void(const QString& failing)>& attempt);

    void expect_question(QMessageBox::StandardButton answer) {
        expect_box("提示信息", "当前窗口中数据已经改变，是否存储?", answer);
    }

    /// Presses the button several times before the program has had a turn.
    static void hammer(QAbstractButton& button);
};

Grid& grid_of(const QString& window_name, const QString& name);
CommandButton& button_of(const QString& window_name, const QString& name);

/// Clicks a field and types over what it holds, without leaving it.
void overtype(Grid& grid, const QString& column, const QString& text, int row = 1);

}  // namespace perivane::test
