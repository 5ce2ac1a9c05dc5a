/*
 * Starts GoogleTest with the program's look and libraries loaded.
 */
#include <gtest/gtest.h>

#include "harness/environment.h"
#include "runtime/windows/gui_application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests returns early, without creating a Qt application or loading libraries.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    perivane::test::use_screen_in_memory();
    const perivane::GuiApplication qt(argc, argv);
    perivane::test::load_program();
    return RUN_ALL_TESTS();
}
