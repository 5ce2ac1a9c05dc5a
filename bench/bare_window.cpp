/*
 * Times a plain Qt window at the work of one desk action: show, query, fill, box, hide. `work`
 * first has `warm_up` put a throwaway window through these steps, once in a process, and then
 * times its own up to the last `test::settle`.
 */
#include "bare_window.h"

#include <QFormLayout>
#include <QMessageBox>

#include "harness/input.h"
#include "meters.h"

namespace perivane::bench {

namespace {

bool warmed_up = false;

/// Once in a process, what the first use of a window costs, which is not the desk's daily work.
void warm_up(BareDatabase& database) {
    // The flag is set before the window works, because `work` calls `warm_up` again and would
    // otherwise recurse without end.
    if (std::exchange(warmed_up, true)) return;
    BareWindow window(1);
    window.work(database, {"SELECT 1 UNION ALL SELECT 2"}, {.opens = true, .box = "提示", .closes = true});
}

}  // namespace

BareWindow::BareWindow(int fields) : list_(new QTableWidget) {
    // The layout makes `window_` the parent of the fields and the list, which are deleted with it.
    auto* form = new QFormLayout(&window_);
    for (int field = 0; field < fields; ++field) {
        fields_.push_back(new QLineEdit);
        form->addRow(QString::number(field + 1), fields_.back());
    }
    form->addRow(list_);
    window_.resize(1000, 700);
}

void BareWindow::show() {
    window_.show();
    test::settle();
}

double BareWindow::work(BareDatabase& database, const std::vector<std::string>& statements, const Steps& steps) {
    warm_up(database);
    return milliseconds_of([&] {
        if (steps.opens) window_.show();
        const std::vector<QStringList> rows = database.rows(statements);
        for (std::size_t field = 0; !rows.empty() && field < fields_.size(); ++field)
            fields_[field]->setText(rows.front().value(static_cast<int>(field)));
        list_->clear();
        // The first row went to the fields, so 3 rows of 4 cells make a list of 2 by 4. The test
        // for no rows avoids a count of -1.
        list_->setRowCount(rows.empty() ? 0 : static_cast<int>(rows.size()) - 1);
        list_->setColumnCount(rows.size() > 1 ? static_cast<int>(rows[1].size()) : 0);
        for (int row = 0; row < list_->rowCount(); ++row) {
            for (int column = 0; column < list_->columnCount(); ++column)
                list_->setItem(row, column, new QTableWidgetItem(rows[row + 1].value(column)));
        }
        test::settle();
        if (!steps.box.isEmpty()) {
            QMessageBox box(QMessageBox::Information, "提示", steps.box, QMessageBox::Ok, &window_);
            // `show` returns at once, where `exec` would wait for somebody to press the button.
            box.show();
            test::settle();
            box.accept();
        }
        if (steps.closes) window_.hide();
        test::settle();
    });
}

}  // namespace perivane::bench
