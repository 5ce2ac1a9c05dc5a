#include <gtest/gtest.h>

#include <QApplication>

#include "harness/environment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    perivane::test::use_screen_in_memory();
    const QApplication qt(argc, argv);
    perivane::test::load_program();
    return RUN_ALL_TESTS();
}
