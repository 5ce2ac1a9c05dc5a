#pragma once

#include "harness/shop_test.h"
#include "runtime/output/print_preview.h"
#include "runtime/output/printers.h"

namespace perivane::test {

/// A PDF file as poppler reads it.
struct Printout {
    QString paper;      ///< such as "595 x 842 pts (A4)"
    QStringList pages;  ///< the words of each, with one blank between them
};

/// The operator has a sheet of 120 customers in front, which takes three upright A4 pages of up to 46 rows.
class PrintTest : public ShopTest {
protected:
    static constexpr auto list_name = "d_print_test";
    static constexpr int a3 = 8;
    static constexpr int a4 = 9;
    static constexpr int a5 = 11;

    PrintTest();

    static Grid& grid() { return control<Grid>(window("w_print_test"), "dw_1"); }
    static const PrintSettings& settings_of(const DataStore& store) { return store.definition().print; }
    static void set_row_count(int count);

    /// Runs `start`, which has to ask for a file name, and reads what it has printed there.
    Printout printed_by(const std::function<void()>& start);
    /// Answers the next question for a file name.
    void expect_file_dialog(const QString& name);
    void expect_cancelled_file_dialog();
};

}  // namespace perivane::test
