#pragma once

namespace perivane::test {

/// Before the Qt application exists: gives it a screen of 1366 x 768 that needs no display. Set PERIVANE_TEST_PLATFORM
/// to "xcb" to watch the tests on a real one.
void use_screen_in_memory();

/// After it exists: the program's look and its real libraries. A script error fails the running test.
void load_program();

/// Lets a script error fail the running test again, after a test that expected one.
void fail_on_script_errors();

}  // namespace perivane::test
